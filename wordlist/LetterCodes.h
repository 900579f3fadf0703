// Letter codes: every character the program handles in racks, on the board and in
// the word list is one byte, its position in the code table plus 31. For the
// characters in use (A-Z, '?') the code equals the ASCII value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "wordlist/GameRules.h"

namespace zelor {

// The 91-character code table; position p (from 1) has code p + 31.
inline constexpr std::string_view CodeTable =
    "   #$%&         0123456789     ?@ABCDEFGHIJKLMNOPQRSTUVWXYZ      abcdefghijklmnopqrstuvwxyz";

inline constexpr std::uint8_t CodeUnknown = 31;  // any character the table lacks

// Code of the first occurrence of c in the table, or 31 when the table lacks it
// (bytes >= 0x80, e.g. the parts of an accented letter, always give 31).
std::uint8_t EncodeLetter(char c);

// The character of code k: a blank for k <= 31 and for blank positions,
// an empty text for k >= 123.
std::string DecodeLetter(std::uint8_t k);

// The text's characters sorted by ascending code (exchange sort); '?' comes before
// the letters, characters the table lacks come out as leading blanks.
// Texts longer than 15 characters are sorted whole as well.
std::string SortLetters(std::string_view text);

}  // namespace zelor
