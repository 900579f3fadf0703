#include "wordlist/LetterCodes.h"

#include <gtest/gtest.h>

namespace zelor {
namespace {

TEST(LetterCodes, EncodeGivesTablePositionPlus31) {
    const std::pair<char, int> cases[] = {
        {'A', 65}, {'Z', 90},  {'?', 63}, {' ', 32}, {'#', 35},    {'0', 48},
        {'a', 97}, {'z', 122}, {'!', 31}, {'*', 31}, {'\xC3', 31},  // first byte of an accented
                                                                    // letter
    };
    for (const auto& [c, code] : cases)
        EXPECT_EQ(EncodeLetter(c), code) << "character " << c;
}

TEST(LetterCodes, DecodeGivesTableCharacterBlankOrNothing) {
    const std::pair<int, std::string> cases[] = {
        {0, " "},  {31, " "}, {32, " "},  {58, " "}, {63, "?"},
        {65, "A"}, {90, "Z"}, {122, "z"}, {123, ""}, {255, ""},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(DecodeLetter(code), text) << "code " << code;
}

TEST(LetterCodes, EveryTableCharacterRoundTrips) {
    for (const char c : CodeTable) {
        if (c != ' ') {
            EXPECT_EQ(DecodeLetter(EncodeLetter(c)), std::string(1, c));
        }
    }
}

TEST(LetterCodes, SortLettersOrdersByCode) {
    const std::pair<std::string, std::string> cases[] = {
        {"ZEBRA", "ABERZ"},
        {"ZE?BRA", "?ABERZ"},
        {"", ""},
        {"B!A", " AB"},
        {"NOTAFILTRATIONNEE", "AAEEFIILNNNOORTTT"},  // longer than a rack: sorted whole
    };
    for (const auto& [text, sorted] : cases)
        EXPECT_EQ(SortLetters(text), sorted) << text;
}

}  // namespace
}  // namespace zelor
