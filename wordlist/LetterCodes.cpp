#include "wordlist/LetterCodes.h"

#include <algorithm>
#include <vector>

namespace zelor {

namespace {

constexpr int FirstCode = 32;  // code of table position 1

}  // namespace

std::uint8_t EncodeLetter(char c) {
    const auto position = CodeTable.find(c);
    if (position == std::string_view::npos) return CodeUnknown;
    return static_cast<std::uint8_t>(position + FirstCode);
}

std::string DecodeLetter(std::uint8_t k) {
    if (k < FirstCode) return std::string(1, CodeTable.front());
    const std::size_t position = k - FirstCode;
    if (position >= CodeTable.size()) return {};
    return std::string(1, CodeTable[position]);
}

std::string SortLetters(std::string_view text) {
    std::vector<std::uint8_t> codes(text.size());
    std::transform(text.begin(), text.end(), codes.begin(), EncodeLetter);
    // Equal codes are the same character, so any sort gives the exchange sort's result.
    std::sort(codes.begin(), codes.end());
    std::string sorted;
    for (const std::uint8_t code : codes)
        sorted += DecodeLetter(code);
    return sorted;
}

}  // namespace zelor
