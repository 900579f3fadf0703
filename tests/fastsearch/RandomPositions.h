// Random game positions for comparing two searches line for line: a board made
// by playing moves that a search lists (with, now and then, a stray tile or a
// tile turned into a blank, so that the board also holds runs that are not
// words and tiles worth nothing), and random requests to search it with.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/BoardState.h"
#include "engine/SearchRequest.h"
#include "wordlist/WordList.h"

namespace zelor::test {

// A search to run on a position: the rack as typed, the 7/8 box, the keep count.
struct SearchCase {
    std::string rack;
    bool sevenOfEight = false;
    int keepCount = 30;
};

// The lines a search request lists, best first, with the chosen engine.
std::vector<std::string> ListedLines(const WordList& words, BoardState& board,
                                     const SearchCase& search, SearchEngine engine);

class PositionMaker {
  public:
    explicit PositionMaker(std::uint32_t seed) : random_(seed) {}

    // Starts a new game (the board's letter values stay) and plays up to
    // `moves` moves, each a line that the fast search lists for a random rack
    // (any listed move makes a position; the searches compared come after).
    void PlayMoves(const WordList& words, BoardState& board, int moves);

    // A rack of `tiles` tiles, `blanks` of them '?', letters drawn with the
    // frequencies of a usual tile bag.
    std::string RandomRack(int tiles, int blanks);

    // A rack of 1..15 tiles (7 a third of the time) with 0..2 blanks (at least
    // one letter), a random 7/8 box and one of the keep counts the settings offer.
    SearchCase RandomCase();

    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

  private:
    void PutStrayTile(BoardState& board);
    void ToggleRandomTile(BoardState& board);

    std::mt19937 random_;
};

}  // namespace zelor::test
