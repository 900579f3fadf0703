// The plays that lay every tile of a seven-tile rack holding a blank (the
// plays that earn the all-tiles bonus), found by anagram lookup rather than by
// the graph walk, where a blank would try every letter on every square: a
// play of all seven tiles covering squares l..r holds the rack's letters and
// the board letters between l and r, so its words are the anagrams of that
// multiset (blanks standing for any letter), tried on the squares. Most racks
// form few or none, so knowing them lets the search bound every anchor without
// the bonus and walk the graph for plays of at most six tiles only.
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

class BingoFinder {
  public:
    BingoFinder(std::span<const std::uint8_t> data, const AnagramIndex& anagrams,
                const FastRack& rack, const FastLetterValues& values);

    // The plays of all seven tiles whose leftmost anchor is `anchor`.
    std::vector<BingoPlay> PlaysAt(const FastLine& line, int anchor) const;

  private:
    // The words of the rack's tiles and these board letters (from the list,
    // once per multiset and search).
    const std::vector<const std::uint8_t*>& WordsWith(const LetterCounts& boardLetters,
                                                      int length) const;
    void TryRange(const FastLine& line, int left, int right, std::vector<BingoPlay>& plays) const;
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
