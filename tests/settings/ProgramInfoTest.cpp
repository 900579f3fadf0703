// The board window program's command line: --version and --help answered
// before any window, in the locale's language; anything else left alone.
#include "settings/ProgramInfo.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "settings/LanguageTables.h"
#include "tests/common/ScopedEnvironment.h"

namespace zelor {
namespace {

struct OptionCase {
    const char* name;
    std::vector<const char*> arguments;  // after the program's name
    std::optional<std::string> lcAll, lang;
    std::optional<int> status;
    std::string output;
};

TEST(ProgramInfo, OnlyVersionAndHelpAreAnswered) {
    const std::string version = "zelor " + std::string(ProgramVersion()) + "\n";
    const std::string english(BoardProgramHelp.english), french(BoardProgramHelp.french);
    const OptionCase cases[] = {
        {"no arguments", {}, std::nullopt, std::nullopt, std::nullopt, ""},
        {"version", {"--version"}, std::nullopt, std::nullopt, 0, version},
        {"help without a locale", {"--help"}, std::nullopt, std::nullopt, 0, english},
        {"help in a French locale", {"--help", "x"}, std::nullopt, "fr_FR.UTF-8", 0, french},
        {"LC_ALL wins over LANG", {"--help"}, "C", "fr_FR.UTF-8", 0, english},
        {"another option is left to the program",
         {"--verbose"},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         ""},
        {"only the first argument counts",
         {"-style", "--version"},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         ""},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScopedEnvironment environment;
        environment.Set("LC_ALL", c.lcAll);
        environment.Set("LC_MESSAGES", std::nullopt);
        environment.Set("LANG", c.lang);
        std::vector<const char*> argv{"zelor"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::ostringstream out;
        EXPECT_EQ(AnswerInformationOption(static_cast<int>(argv.size()), argv.data(), out),
                  c.status);
        EXPECT_EQ(out.str(), c.output);
    }
}

}  // namespace
}  // namespace zelor
