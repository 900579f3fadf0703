// Score ceilings for pruning the fast search: the highest score any play from
// an anchor could reach, whatever words it forms. A play whose leftmost anchor
// is A covers A, squares to its left that are no anchors and squares to its
// right; every empty square it covers must take some rack letter its cross
// word allows. Its score is at most that of the widest such cover for its
// number of tiles, with the rack's best values on the best squares:
//   (board points + best values x letter factors) x word factors
//   + cross-word points + best values x letter shares + all-tiles bonus,
// letter factors and shares matched with the values independently (which can
// only raise the ceiling). Each of the two sums is also at most what every
// square gives with the best rack letter its cross word allows there, and the
// lower of the two bounds counts.
#pragma once

#include <array>
#include <cstdint>

#include "engine/FastLine.h"
#include "engine/SearchRequest.h"

namespace zelor {

// The rack's values, highest first (blanks count 0).
class RackValues {
  public:
    RackValues(const std::array<int, TileCount>& counts, int blanks,
               const FastLetterValues& values);
    int Tiles() const { return tiles_; }
    // The sum of the best values, each times one of the factors counted in
    // `factorCounts` (byte f: how many of factor f, f = 1..3), best factors
    // first.
    int Matched(std::uint32_t factorCounts) const;

  private:
    std::array<int, 16> best_{};  // running sums of the values, highest first
    int tiles_ = 0;
};

class ScoreCeiling {
  public:
    // Ceilings of plays of at most `tileLimit` tiles (fewer when the rack or
    // the mode allows fewer); `letters`: the rack's letters, `layable`: the
    // letters a play may lay (all of them with a blank).
    ScoreCeiling(const RackValues& rack, const FastLetterValues& values, TileSet letters,
                 TileSet layable, SearchMode mode, int tileLimit);
    int TileLimit() const { return tileLimit_; }

    // The best value a rack letter has on each empty square of the line (0
    // where only a blank fits, or nothing).
    using BestValues = std::array<int, BoardSize>;
    BestValues LineBest(const FastLine& line) const;
    // For each anchor of the line, the ceiling of every play whose leftmost
    // anchor it is; -1 on squares that are no anchors or take no rack tile.
    // `best`: the line's LineBest.
    using LineCeilings = std::array<int, BoardSize>;
    LineCeilings AnchorCeilings(const FastLine& line, const BestValues& best) const;
    // The ceiling of the plays that fill every empty square of left..right
    // and no other (whatever the tile limit); -1 when a square there takes no
    // rack tile.
    int RangeCeiling(const FastLine& line, const BestValues& best, int left, int right) const;

    // The most the squares from `start` rightwards can add to a play that
    // lays n more tiles there, for n = 0 up to the returned count: the widest
    // run of n new tiles with the rack's best real letters (a blank scores
    // nothing, wherever the blank rules put it).
    struct Extension {
        int letters;  // main-word letter points, premiums included
        int wordFactor;
        int cross;  // cross-word points
        int tiles;
    };
    using Extensions = std::array<Extension, 16>;
    int RightExtensions(const FastLine& line, int start, Extensions& extensions) const;

  private:
    // The squares a cover holds, as far as a ceiling needs them. Plain data
    // without initializers: the arrays of them are filled as they are used.
    struct Cover {
        int tiles;
        int boardPoints;
        int crossPoints;  // cross-word board points times word factors
        int wordFactor;
        // New squares by letter factor and cross squares by letter share, one
        // byte per factor 1..3 (at most 15 each, so sums never carry).
        std::uint32_t factors;
        std::uint32_t shares;
        int letterCap;  // each new square's best letter value times its letter factor
        int shareCap;   // the same times its letter share, on cross squares

        // `best`: the best value a rack letter has on the square.
        void Add(const FastSquare& square, int best);
        void Join(const Cover& other);
    };
    using Covers = std::array<Cover, 16>;

    // covers[n]: the widest run of squares from `start` onwards (leftwards,
    // where anchors after the first square end it, or, with `rightwards`,
    // rightwards) with n new tiles, n = 0..tiles, on over the board tiles after
    // its last one. `best`: each square's BestValue. Returns how many new
    // tiles the run can take: covers[n] holds the runs up to that number.
    int Runs(const FastLine& line, const BestValues& best, int start, bool rightwards, int tiles,
             Covers& covers) const;
    int AnchorCeiling(const FastLine& line, const BestValues& best, int anchor) const;

    bool CanFill(const FastSquare& square) const { return (square.allowed & usable_) != 0; }
    int BestValue(const FastSquare& square) const;
    int Of(const Cover& cover) const;

    const RackValues& rack_;
    const FastLetterValues& values_;
    int tileLimit_;
    TileSet usable_;
    std::array<Tile, TileCount> byValue_{};  // the rack's letters, highest value first
    int letterCount_ = 0;
};

}  // namespace zelor
