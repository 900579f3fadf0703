// The fast move generator for one line: from an anchor it reads the two-way
// word graph leftwards over the anchor and the squares before it, then, after
// the separator, rightwards from the square after the anchor, laying rack tiles
// on empty squares whose cross word allows them and reading board tiles where
// they stand. A play is found from its rightmost anchor only (the rightward
// part never lays a tile on another anchor), so each play is found exactly
// once; reading leftwards from the rightmost anchor meets the squares that
// constrain the word (other anchors, board tiles) before the free ones.
//
// A blank is laid for a letter only when the rack holds no more of that letter;
// where the blanks finally go is decided afterwards by the blank rules, not by
// the order of this walk, so the walk keeps its sums as if every tile counted.
#pragma once

#include <array>
#include <cstdint>

#include "engine/FastLine.h"

namespace zelor {

struct FastRack {
    std::array<int, TileCount> counts{};  // tiles 1..26
    int blanks = 0;
};

// A play found on a line, in the line's positions.
struct FoundPlay {
    int left = 0;                                        // first square of the word
    int right = 0;                                       // last square
    const std::array<Tile, BoardSize>* word = nullptr;   // letter on every square of the line
    const std::array<bool, BoardSize>* blank = nullptr;  // squares where the walk laid a blank
    int letterSum = 0;   // main word letters with premiums, every tile at full value
    int wordFactor = 1;  // product of the word premiums of the new tiles
    int crossSum = 0;    // cross words, every tile at full value
    int tiles = 0;       // rack tiles laid, blanks included
    int blanks = 0;      // blanks among them
};

class PlaySink {
  public:
    virtual ~PlaySink() = default;
    virtual void Found(const FoundPlay& play) = 0;
};

class LineMoveGenerator {
  public:
    // Plays of at most `tileLimit` rack tiles. One generator serves every
    // anchor of a search: each Run leaves the rack as it found it.
    LineMoveGenerator(const WordGraph& graph, const TileValues& values, const FastRack& rack,
                      int tileLimit, PlaySink& sink);
    // Finds every play of the line whose rightmost anchor is `anchor`.
    void Run(const FastLine& line, int anchor);

  private:
    struct Partial {
        int letterSum = 0;
        int wordFactor = 1;
        int crossSum = 0;
        int tiles = 0;
    };

    void GoLeft(int position, std::uint32_t from, Partial partial);
    // The After* steps are inlined into Step, so that each square of the walk
    // costs one call rather than two.
    [[gnu::always_inline]] inline void AfterLeft(int position, std::uint32_t node, Partial partial);
    void GoRight(int position, std::uint32_t from, int left, Partial partial);
    [[gnu::always_inline]] inline void AfterRight(int position, std::uint32_t node, int left,
                                                  Partial partial);
    // Whether the word may go on past `position` to the right: onto a board
    // tile, or onto an empty square that is no anchor (a tile on an anchor
    // there would make that anchor the play's rightmost one).
    bool MayGoRight(int position) const;
    // Reads the board tile on `position`, or lays each possible rack tile there,
    // going from graph node `from` to its child of that tile, and calls
    // next(child, partial) for each way through.
    template <typename Next>
    void Step(int position, std::uint32_t from, const Partial& partial, Next next);
    void Report(int left, int right, const Partial& partial);

    const WordGraph& graph_;
    const TileValues& values_;
    PlaySink& sink_;
    std::array<int, TileCount> counts_;
    int blanks_;
    int blanksAtStart_;
    int tilesLeft_;                   // tiles the play may still lay
    TileSet rackTiles_ = 0;           // letters the rack still holds
    const FastLine* line_ = nullptr;  // the line of the current Run
    int anchor_ = 0;
    bool endsAtAnchor_ = false;  // a word may end on the anchor: no board tile after it
    std::array<Tile, BoardSize> word_{};
    std::array<bool, BoardSize> blank_{};
};

}  // namespace zelor
