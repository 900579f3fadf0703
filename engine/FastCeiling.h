// Score ceilings for pruning the fast search: the highest score any play made
// from an anchor could reach, whatever words it forms. A play covers the
// anchor, squares to its left up to the previous anchor and squares to its
// right; each empty square it covers must take some rack letter its cross word
// allows. Its score is at most that of the widest such cover the rack can fill,
// with the best tiles of the rack on the best squares:
//   wordFactor x (board points + sum of value x letter factor)
//   + cross-word points + sum of value x letter share + all-tiles bonus.
// Letter factors and shares are matched with the rack values independently,
// which can only raise the ceiling.
#pragma once

#include <array>

#include "engine/FastLine.h"
#include "engine/FastMoveGen.h"
#include "engine/SearchRequest.h"

namespace zelor {

class ScoreCeiling {
  public:
    // Ceilings of the plays of at most `tileLimit` tiles.
    ScoreCeiling(const FastRack& rack, const TileValues& values, SearchMode mode, int tileLimit);
    // No play whose leftmost anchor is `anchor` scores more than this; -1 when
    // no rack tile can go on the anchor.
    int AnchorCeiling(const FastLine& line, int anchor) const;

  private:
    // What a run of squares holds, for the ceiling.
    struct Cover {
        int tiles = 0;
        int boardPoints = 0;
        int wordFactor = 1;
        int crossPoints = 0;
        std::array<int, 4> letterFactors{};  // number of new squares of letter factor 1..3
        std::array<int, 4> letterShares{};   // of cross squares, by letter share 1..3
        void AddBoard(const FastSquare& square) { boardPoints += square.points; }
        void AddNew(const FastSquare& square);
        void Join(const Cover& other);
    };

    bool Fillable(const FastSquare& square) const;
    int Ceiling(const Cover& cover) const;
    // The sum of the rack's best values, each times the factor of its square.
    int Matched(const std::array<int, 4>& factorCounts) const;

    std::array<int, 16> bestValues_{};  // running sums of the rack values, highest first
    int tiles_ = 0;
    int maxTiles_ = 0;  // most tiles a listed play may use
    TileSet rackTiles_ = 0;
    bool blank_ = false;
};

}  // namespace zelor
