// The plays that lay every tile of a seven-tile rack holding a blank (the
// plays that earn the all-tiles bonus), found by anagram lookup rather than by
// the graph walk, where a blank would try every letter on every square: a
// play of all seven tiles covering squares l..r holds the rack's letters and
// the board letters between l and r, so its words are the anagrams of that
// multiset (blanks standing for any letter), tried on the squares. Most racks
// form few or none, so knowing them lets the search bound every anchor without
// the bonus and walk the graph for plays of at most six tiles only. Each range
// of squares has its own score ceiling: the search looks up the best ranges
// first and stops at the first one whose plays could not be kept.
#pragma once

#include <vector>

#include "engine/FastMoveGen.h"
#include "wordlist/AnagramIndex.h"

namespace zelor {

inline constexpr int BingoTiles = AllTilesCount;

// A play found by anagram lookup, kept until its anchor's turn comes.
struct BingoPlay {
    int left = 0;
    int right = 0;
    std::array<Tile, BoardSize> word{};
    std::array<bool, BoardSize> blank{};
    int letterSum = 0;
    int wordFactor = 1;
    int crossSum = 0;
    int blanks = 0;

    FoundPlay AsFound() const;
};

// The squares left..right of a play of all seven tiles: seven empty ones and
// the board tiles between and beside them.
struct BingoRange {
    int left = 0;
    int right = 0;
};
// At most one range starts at each empty square of a line.
using BingoRanges = std::array<BingoRange, BoardSize>;

class BingoFinder {
  public:
    BingoFinder(std::span<const std::uint8_t> data, const AnagramIndex& anagrams,
                const FastRack& rack, const FastLetterValues& values);

    // The ranges of the line's plays of all seven tiles: every run of seven
    // empty squares holding an anchor, with the board tiles just before and
    // after it; returns how many.
    static int RangesOf(const FastLine& line, BingoRanges& ranges);
    // Appends the plays of all seven tiles on the squares of `range`.
    void PlaysIn(const FastLine& line, BingoRange range, std::vector<BingoPlay>& plays) const;

  private:
    // The words of the rack's tiles and these board letters (from the list,
    // once per multiset and search).
    const std::vector<const std::uint8_t*>& WordsWith(const LetterCounts& boardLetters,
                                                      int length) const;
    bool Fit(const FastLine& line, int left, const std::uint8_t* word, int length,
             BingoPlay& play) const;

    std::span<const std::uint8_t> data_;
    const AnagramIndex& anagrams_;
    const FastRack& rack_;
    const FastLetterValues& values_;
    // Words found so far, by the board letters they hold (packed sorted tiles).
    mutable std::vector<std::pair<std::uint64_t, std::vector<const std::uint8_t*>>> words_;
};

}  // namespace zelor
