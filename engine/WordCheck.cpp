#include "engine/WordCheck.h"

#include <array>
#include <vector>

#include "wordlist/LetterCodes.h"

namespace zelor {
namespace {

// One code per character of a UTF-8 text: ASCII characters by the code table,
// any other character (several bytes) as the code of a character the table lacks.
std::vector<std::uint8_t> CodesOfText(std::string_view text) {
    std::vector<std::uint8_t> codes;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool continuation = (byte & 0xC0) == 0x80;
        if (!continuation) codes.push_back(byte < 0x80 ? EncodeLetter(c) : CodeUnknown);
    }
    return codes;
}

}  // namespace

CheckVerdict CheckWord(const WordList& words, std::string_view text) {
    if (!words.IsLoaded()) return CheckVerdict::NoList;
    const std::vector<std::uint8_t> codes = CodesOfText(text);
    if (codes.size() < MinWordLength || codes.size() > MaxWordLength) {
        return CheckVerdict::BadLength;
    }
    return words.ContainsWord(codes) ? CheckVerdict::Good : CheckVerdict::No;
}

}  // namespace zelor
