// The game state shared by the board window and the searches: the letters on the
// 15 x 15 board with their line summaries, the points of each tile, the premium
// squares, the letter values of the loaded list and the cache of cross-word checks.
//
// Coordinates: column c = 0..14 (shown 1..15), row r = 0..14 (shown A..O).
// Every board array is indexed column first.
#pragma once

#include <array>
#include <cstdint>

namespace zelor {

inline constexpr int BoardSize = 15;

enum class PremiumKind : std::uint8_t {
    None = 0,
    DoubleLetter = 1,
    TripleLetter = 2,
    DoubleWord = 3,
    TripleWord = 4
};

enum class CrossFlag : std::int16_t { Unknown = 0, Valid = 1, Invalid = 2 };

enum class LetterTable : std::uint8_t { Ods = 0, Sowpods = 1, Twl98 = 2, Zingarelli = 3 };

using LetterValues = std::array<std::uint8_t, 26>;  // points of A..Z

// The four letter-value tables, indexed by LetterTable (same order as the word lists).
extern const std::array<LetterValues, 4> LetterValueTables;

// The standard premium layout, indexed (c * 15 + r).
extern const std::array<PremiumKind, BoardSize * BoardSize> StandardPremiumLayout;

// Cache of cross-word checks: [c][r][slot 0..26][field 0..3].
// Slot x = 1..26 is the letter of code 64 + x: field 0 flag and 1 score of the
// horizontal cross word, 2 flag and 3 score of the vertical cross word.
// Slot 0: field 0 = RejectCount of horizontal cross words, 1 = of vertical ones.
using CrossCheckCache =
    std::array<std::array<std::array<std::array<std::int16_t, 4>, 27>, BoardSize>, BoardSize>;

inline constexpr int CacheFlagHor = 0;
inline constexpr int CacheScoreHor = 1;
inline constexpr int CacheFlagVert = 2;
inline constexpr int CacheScoreVert = 3;
inline constexpr int RejectCountHor = 0;   // slot 0
inline constexpr int RejectCountVert = 1;  // slot 0

struct BoardState {
    // (c, r) for c, r < 15: letter code, 0 when empty. (c, 15) count of letters in
    // column c, (c, 16) first row, (c, 17) last row; (15, r), (16, r), (17, r) the
    // same for row r. The rest stays 0.
    std::array<std::array<std::uint8_t, 18>, 18> BoardLetters{};
    std::array<std::uint8_t, BoardSize * BoardSize> TileValues{};  // index c * 15 + r
    std::array<PremiumKind, BoardSize* BoardSize> PremiumMap = StandardPremiumLayout;
    std::uint8_t BoardLetterCount = 0;
    LetterValues ActiveLetterValues{};
    CrossCheckCache Cache{};
    bool StopRequested = false;

    std::uint8_t Letter(int c, int r) const { return BoardLetters[c][r]; }
    bool HasLetter(int c, int r) const { return BoardLetters[c][r] > 64; }
    std::uint8_t TileValue(int c, int r) const { return TileValues[c * BoardSize + r]; }
    PremiumKind Premium(int c, int r) const { return PremiumMap[c * BoardSize + r]; }
    std::uint8_t LetterValue(std::uint8_t code) const { return ActiveLetterValues[code - 65]; }

    // Resets the game part of the state: letters, summaries, tile values, letter
    // count and the whole cache. Premiums and letter values stay.
    void NewGame();
    // Recomputes the summaries of column c and row r after cell (c, r) changed.
    void RecountLines(int c, int r);
    // Clears the cache of (c, r) and of the first empty cell beyond the run of
    // letters through it in each of the four directions.
    void InvalidateNear(int c, int r);
    // Copies a letter table into ActiveLetterValues and zeroes the whole cache.
    void SelectLetterValues(LetterTable table);
    void ClearCache();

    // Writers that keep every invariant (summaries, count, cache):
    // puts letter `code` (65..90) on (c, r) with `value` points, replacing any
    // letter there; false (and nothing changes) for a cell off the board or a
    // code that is not a letter.
    bool PutTile(int c, int r, std::uint8_t code, std::uint8_t value);
    // Empties (c, r) (nothing happens on an empty cell or off the board).
    void EraseTile(int c, int r);
    // Switches the tile on (c, r) between blank (0 points) and the value of its
    // letter in ActiveLetterValues; returns false when the cell is empty.
    bool ToggleBlank(int c, int r);
};

}  // namespace zelor
