#include "cli/LetterTableOption.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zelor::cli {
namespace {

// In the order of LetterTable.
constexpr std::array<const char*, 4> TableNames{"ods", "sowpods", "twl98", "zingarelli"};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void AddLetterTableOption(CLI::App& command, std::string& name) {
    command
        .add_option("--values", name,
                    "letter values: ods, sowpods, twl98 or zingarelli (default sowpods)")
        ->transform(CLI::IsMember({"ods", "sowpods", "twl98", "zingarelli"}, CLI::ignore_case));
}

LetterTable LetterTableNamed(const std::string& name) {
    const auto found = std::find(TableNames.begin(), TableNames.end(), Lower(name));
    return found == TableNames.end()
               ? LetterTable::Sowpods
               : static_cast<LetterTable>(std::distance(TableNames.begin(), found));
}

WordListIndex ListIndexOf(LetterTable table) {
    return static_cast<WordListIndex>(static_cast<std::uint8_t>(table));
}

}  // namespace zelor::cli
