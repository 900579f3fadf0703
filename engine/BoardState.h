// The game state shared by the board window and the searches: the letters on the
// 15 x 15 board with their line summaries, the points of each tile, the premium
// squares, the letter values of the loaded list and the cache of cross-word checks.
//
// Coordinates: column c = 0..14 (shown 1..15), row r = 0..14 (shown A..O).
// Every board array is indexed column first.
#pragma once

#include <array>
#include <cstdint>

#include "wordlist/GameRules.h"

namespace zelor {

enum class PremiumKind : std::uint8_t {
    None = 0,
    DoubleLetter = 1,
    TripleLetter = 2,
    DoubleWord = 3,
    TripleWord = 4
};

enum class CrossFlag : std::int16_t { Unknown = 0, Valid = 1, Invalid = 2 };

using LetterValues = std::array<std::uint8_t, LetterCount>;  // points of A..Z

// The letter values of the four word lists, indexed by WordListIndex.
extern const std::array<LetterValues, WordListCount> LetterValueTables;

// Premiums or tile values of every square, indexed (c * 15 + r).
using PremiumLayout = std::array<PremiumKind, BoardSize * BoardSize>;
using SquareValues = std::array<std::uint8_t, BoardSize * BoardSize>;

// The standard premium layout.
extern const PremiumLayout StandardPremiumLayout;

// Cache of cross-word checks: [c][r][slot 0..26][field 0..3].
// Slot x = 1..26 is the letter of index x (LetterIndexOf): field 0 flag and 1 score of the
// horizontal cross word, 2 flag and 3 score of the vertical cross word.
// Slot 0: field 0 = RejectCount of horizontal cross words, 1 = of vertical ones.
using SquareCache = std::array<std::array<std::int16_t, 4>, LetterCount + 1>;
using CrossCheckCache = std::array<std::array<SquareCache, BoardSize>, BoardSize>;

inline constexpr int CacheFlagHor = 0;
inline constexpr int CacheScoreHor = 1;
inline constexpr int CacheFlagVert = 2;
inline constexpr int CacheScoreVert = 3;
inline constexpr int RejectCountHor = 0;   // slot 0
inline constexpr int RejectCountVert = 1;  // slot 0

// A square of the board by column and row.
struct Square {
    int column = 0;
    int row = 0;
    bool operator==(const Square&) const = default;
};

// The three summary entries of a line: letter count, first and last position
// holding one (both 0 when the line is empty; test emptiness with the count).
struct LineSummary {
    int count = 0;
    int first = 0;
    int last = 0;
    bool operator==(const LineSummary&) const = default;
};

class BoardState {
  public:
    std::uint8_t Letter(int c, int r) const { return boardLetters_[c][r]; }
    bool HasLetter(int c, int r) const { return IsLetterCode(boardLetters_[c][r]); }
    std::uint8_t TileValue(int c, int r) const { return tileValues_[c * BoardSize + r]; }
    PremiumKind Premium(int c, int r) const { return premiumMap_[c * BoardSize + r]; }
    std::uint8_t LetterValue(std::uint8_t code) const {
        return activeLetterValues_[AlphabetPlaceOf(code)];
    }
    LineSummary ColumnSummary(int c) const {
        return {boardLetters_[c][CountEntry], boardLetters_[c][FirstEntry],
                boardLetters_[c][LastEntry]};
    }
    LineSummary RowSummary(int r) const {
        return {boardLetters_[CountEntry][r], boardLetters_[FirstEntry][r],
                boardLetters_[LastEntry][r]};
    }
    int BoardLetterCount() const { return boardLetterCount_; }
    const SquareValues& TileValues() const { return tileValues_; }
    const PremiumLayout& PremiumMap() const { return premiumMap_; }
    const LetterValues& ActiveLetterValues() const { return activeLetterValues_; }
    // The searches read and fill the cache; everything else only clears it.
    SquareCache& CacheAt(int c, int r) { return cache_[c][r]; }
    const SquareCache& CacheAt(int c, int r) const { return cache_[c][r]; }
    const CrossCheckCache& Cache() const { return cache_; }

    // Resets the game part of the state: letters, summaries, tile values, letter
    // count and the whole cache. Premiums and letter values stay.
    void NewGame();
    void SetPremiumMap(const PremiumLayout& layout) { premiumMap_ = layout; }
    // Recomputes the summaries of column c and row r after square (c, r) changed.
    void RecountLines(int c, int r);
    // Clears the cache of (c, r) and of the first empty square beyond the run of
    // letters through it in each of the four directions.
    void InvalidateNear(int c, int r);
    // Copies the letter values of a word list into ActiveLetterValues and zeroes
    // the whole cache.
    void SelectLetterValues(WordListIndex list);
    // The same with values of the caller's own (the random games of the tests).
    void SetLetterValues(const LetterValues& values);
    void ClearCache();

    // Writers that keep every invariant (summaries, count, cache):
    // puts letter `code` (65..90) on (c, r) with `value` points, replacing any
    // letter there; false (and nothing changes) for a square off the board or a
    // code that is not a letter.
    bool PutTile(int c, int r, std::uint8_t code, std::uint8_t value);
    // Empties (c, r) (nothing happens on an empty square or off the board).
    void EraseTile(int c, int r);
    // Switches the tile on (c, r) between blank (0 points) and the value of its
    // letter in ActiveLetterValues; returns false when the square is empty.
    bool ToggleBlank(int c, int r);

    // Set by the stop button, cleared by the search request, polled by the searches.
    bool StopRequested = false;

  private:
    // Where a line's summary sits: (c, 15..17) for column c, (15..17, r) for row r.
    static constexpr int CountEntry = BoardSize;
    static constexpr int FirstEntry = BoardSize + 1;
    static constexpr int LastEntry = BoardSize + 2;

    // (c, r) for c, r < 15: letter code, 0 when empty; then the line summaries.
    // The rest stays 0.
    std::array<std::array<std::uint8_t, BoardSize + 3>, BoardSize + 3> boardLetters_{};
    SquareValues tileValues_{};
    PremiumLayout premiumMap_ = StandardPremiumLayout;
    std::uint8_t boardLetterCount_ = 0;
    LetterValues activeLetterValues_{};
    CrossCheckCache cache_{};
};

}  // namespace zelor
