#include "settings/ProgramInfo.h"

#include <cstdint>
#include <cstdlib>

#include "settings/LanguageTables.h"

namespace zelor {
namespace {

// 0 when the messages' locale is French, 1 otherwise; the first of the
// variables that is set decides, as for any program.
std::uint8_t LocaleLanguageFlag() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        return std::string_view(value).starts_with("fr") ? 0 : 1;
    }
    return 1;
}

}  // namespace

std::string_view ProgramVersion() {
    return ZELOR_VERSION;
}

std::optional<int> AnswerInformationOption(int argc, const char* const* argv, std::ostream& out) {
    if (argc < 2) return std::nullopt;
    const std::string_view option = argv[1];
    if (option == "--version") {
        out << "zelor " << ProgramVersion() << '\n';
        return 0;
    }
    if (option == "--help") {
        out << BoardProgramHelp.In(LocaleLanguageFlag());
        return 0;
    }
    return std::nullopt;
}

}  // namespace zelor
