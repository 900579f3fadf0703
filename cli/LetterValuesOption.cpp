#include "cli/LetterValuesOption.h"

#include <algorithm>
#include <cctype>

namespace zelor::cli {
namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void AddLetterValuesOption(CLI::App& command, std::string& name) {
    command
        .add_option("--values", name,
                    "letter values: ods, sowpods, twl98 or zingarelli (default sowpods)")
        ->transform(CLI::IsMember({"ods", "sowpods", "twl98", "zingarelli"}, CLI::ignore_case));
}

WordListIndex WordListNamed(const std::string& name) {
    const auto found = std::find(WordListNames.begin(), WordListNames.end(), Upper(name));
    return found == WordListNames.end()
               ? WordListIndex::Sowpods
               : static_cast<WordListIndex>(std::distance(WordListNames.begin(), found));
}

}  // namespace zelor::cli
