// The rules of the game that every part of the program shares: the board and
// word sizes, what a rack may hold, the all-tiles bonus, the letter codes of
// the capitals and the four word lists. Each is named here once.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zelor {

// The board is BoardSize x BoardSize squares; a word has 2..15 letters.
inline constexpr int BoardSize = 15;
inline constexpr int MinWordLength = 2;
inline constexpr int MaxWordLength = BoardSize;
// A word list keeps its words in one section per length.
inline constexpr int SectionCount = MaxWordLength - MinWordLength + 1;

// A rack holds 1..MaxRackTiles tiles, at most MaxRackBlanks of them blanks.
inline constexpr int MaxRackTiles = 15;
inline constexpr int MaxRackBlanks = 2;

// A play that lays AllTilesCount rack tiles earns AllTilesBonus points more.
inline constexpr int AllTilesCount = 7;
inline constexpr int AllTilesBonus = 50;

// Letter codes of the capitals (their ASCII values) and of the blank '?'.
inline constexpr std::uint8_t CodeA = 65;
inline constexpr std::uint8_t CodeZ = 90;
inline constexpr std::uint8_t CodeBlank = 63;
inline constexpr int LetterCount = 26;

inline constexpr bool IsLetterCode(std::uint8_t code) {
    return code >= CodeA && code <= CodeZ;
}
// The letter index of a capital's code: A = 1 .. Z = 26 (0 is below A).
inline constexpr int LetterIndexOf(std::uint8_t code) {
    return code - (CodeA - 1);
}
inline constexpr std::uint8_t CodeOfLetterIndex(int index) {
    return static_cast<std::uint8_t>(index + (CodeA - 1));
}
// The 0-based place of a capital in A..Z, the index of the letter-value tables.
inline constexpr int AlphabetPlaceOf(std::uint8_t code) {
    return code - CodeA;
}
inline constexpr bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// The four word lists, in the order of the menu, the settings and the files.
enum class WordListIndex : std::uint8_t {
    Ods = 0,
    Sowpods = 1,
    Twl98 = 2,
    Zingarelli = 3,
    None = 4
};
inline constexpr int WordListCount = 4;
inline constexpr std::array<std::string_view, WordListCount> WordListNames{"ODS", "SOWPODS",
                                                                           "TWL98", "ZINGARELLI"};
// The compiled file of each list inside the installation folder.
inline constexpr std::array<std::string_view, WordListCount> WordListFileNames{
    "Zelor.fr", "Zelor.sp", "Zelor.tw", "Zelor.zi"};

}  // namespace zelor
