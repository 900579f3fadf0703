// The fast move generator for one line. Every play from an anchor covers the
// anchor and the board tiles just after it (its pivot); the walk reads the
// two-way word graph leftwards from the pivot's last tile, over the anchor and
// the squares before it, then, after the separator, rightwards from the square
// after the pivot, laying rack tiles on empty squares whose cross word allows
// them and reading board tiles where they stand.
//
// A play is found from its leftmost anchor only (the leftward part never lays
// a tile on another anchor), so each play is found exactly once. The leftward
// part reads the graph's largest branches (any piece of any word may end
// there), the rightward part only the ways to finish a word already begun: so
// the leftward part starts with the tiles the play must hold (the pivot's),
// and from the leftmost anchor it runs over the fewest squares.
//
// A blank is laid for a letter only when the rack holds no more of that letter;
// where the blanks finally go is decided afterwards by the blank rules, not by
// the order of this walk, so the walk keeps its sums as if every tile counted.
//
// The walk is the hot loop of every search: a node is read once, as a value;
// a square is stepped onto only when some child of the node can stand there,
// and a tile is laid only when its node can go on from there (most cannot);
// plays that cannot reach the lowest score still kept are not reported, and,
// for racks of more than seven tiles, a word's rightward part is not walked
// when even the best letters on the widest run of squares there could not
// lift it to that score (with fewer tiles the rightward parts are short, and
// asking costs more than it saves).
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "engine/FastCeiling.h"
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
    // No play scoring below this can be kept any more: the generator does not
    // report those it can tell apart cheaply.
    int Floor() const { return floor_; }

  protected:
    int floor_ = std::numeric_limits<int>::min();
};

class LineMoveGenerator {
  public:
    // Plays of at most the ceiling's tile limit. One generator serves every
    // anchor of a search: each Run leaves the rack as it found it.
    LineMoveGenerator(const WordGraph& graph, const FastLetterValues& values, const FastRack& rack,
                      const ScoreCeiling& ceiling, PlaySink& sink);
    // Finds every play of the line whose leftmost anchor is `anchor`.
    void Run(const FastLine& line, int anchor);

  private:
    // The play's sums so far (see FoundPlay).
    struct Sums {
        int letters = 0;
        int wordFactor = 1;
        int cross = 0;
    };

    // Fills square `position` (reads its board tile or lays each rack tile
    // that fits) from `parent`, the node of the squares already read.
    void Left(int position, GraphNode parent, const Sums& sums);
    void Right(int position, GraphNode parent, int left, const Sums& sums);
    // After square `position` was filled and reached `node`: report what ends
    // there and go on.
    void AfterLeft(int position, std::uint32_t node, const Sums& sums);
    void AfterRight(int position, std::uint32_t node, int left, const Sums& sums);
    // Calls next(child index, sums) for each rack tile that can stand on the
    // empty square `position` below `parent` and whose node `goesOn`, with the
    // tile laid.
    template <typename GoesOn, typename Next>
    void Lay(int position, GraphNode parent, const Sums& sums, GoesOn goesOn, Next next);
    // Whether the child node reached by laying a tile on square `position` may
    // lead to a play: the cheap part of what AfterLeft and AfterRight do with it.
    bool LeftGoesOn(int position, GraphNode child) const;
    bool RightGoesOn(int position, GraphNode child) const;
    // Whether some child of `node` can fill square `position` while the play
    // may still lay `tiles` tiles.
    bool CanFill(int position, GraphNode node, int tiles) const;
    bool CanFill(int position, GraphNode node) const { return CanFill(position, node, tilesLeft_); }
    TileSet Layable() const { return blanks_ > 0 ? AllTiles : rackTiles_; }
    void Report(int left, int right, const Sums& sums);
    // Whether a word whose leftward part has these sums may still reach the
    // lowest score kept once its rightward part is laid; the extensions are
    // worked out at the first question of each Run.
    bool RightMayReach(const Sums& sums);
    GraphNode At(std::uint32_t node) const { return GraphNode(nodes_[node]); }

    const std::uint64_t* nodes_;  // the graph's nodes, read as GraphNode values
    FastLetterValues values_;
    PlaySink& sink_;
    const ScoreCeiling& ceiling_;
    const FastLine* line_ = nullptr;      // the line of the current Run
    ScoreCeiling::Extensions rightward_;  // from the square after the pivot
    int rightwardMost_ = -1;              // -1 until worked out
    bool cutsRightward_ = false;          // whether RightMayReach is asked
    std::array<int, TileCount> counts_;
    int blanks_;
    int blanksAtStart_;
    int tileLimit_;
    int tilesLeft_;                        // tiles the play may still lay
    TileSet rackTiles_ = 0;                // letters the rack still holds
    const FastSquare* squares_ = nullptr;  // the line of the current Run
    int pivot_ = 0;  // where the walk starts: the anchor, or the board tiles just after it
    // Bit p set: a word may start at square p (leftward part), the leftward
    // part may go on from p to p - 1, a word may end at p (rightward part).
    std::uint32_t wordStarts_ = 0;
    std::uint32_t leftOpen_ = 0;
    std::uint32_t wordEnds_ = 0;
    std::array<Tile, BoardSize> word_{};
    std::array<bool, BoardSize> blank_{};  // false between lays: only a lay sets it
};

}  // namespace zelor
