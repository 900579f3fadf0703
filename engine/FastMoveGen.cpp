#include "engine/FastMoveGen.h"

#include <algorithm>
#include <bit>

#include "engine/Scoring.h"

namespace zelor {

LineMoveGenerator::LineMoveGenerator(const WordGraph& graph, const FastLetterValues& values,
                                     const FastRack& rack, const ScoreCeiling& ceiling,
                                     PlaySink& sink)
    : nodes_(graph.Nodes().data()),
      values_(values),
      sink_(sink),
      ceiling_(ceiling),
      counts_(rack.counts),
      blanks_(rack.blanks),
      blanksAtStart_(rack.blanks),
      tileLimit_(rack.blanks) {
    for (Tile t = 1; t < TileCount; ++t) {
        tileLimit_ += counts_[t];
        if (counts_[t] > 0) rackTiles_ |= 1u << t;
    }
    tileLimit_ = std::min(tileLimit_, ceiling.TileLimit());
    cutsRightward_ = tileLimit_ > AllTilesCount;
    tilesLeft_ = tileLimit_;
}

void LineMoveGenerator::Run(const FastLine& line, int anchor) {
    squares_ = line.squares.data();
    pivot_ = anchor;
    while (pivot_ + 1 < BoardSize && squares_[pivot_ + 1].letter != 0)
        ++pivot_;
    const GraphNode root = At(WordGraph::TwoWayRoot());
    if (tilesLeft_ == 0 || !CanFill(pivot_, root)) return;
    const std::uint32_t upToAnchor = (2u << anchor) - 1;
    // A word starts where no tile stands before, once the anchor is covered.
    wordStarts_ = line.emptyBefore & upToAnchor;
    // A tile on an anchor left of this one would make that anchor the play's
    // leftmost one: the walk from there finds such plays.
    leftOpen_ = AllSquares & ~1u & ~(line.anchorBefore & upToAnchor);  // none left of square 0
    wordEnds_ = line.emptyAfter;
    word_ = line.letters;
    line_ = &line;
    rightwardMost_ = -1;
    Left(pivot_, root, Sums{});
}

bool LineMoveGenerator::CanFill(int position, GraphNode node, int tiles) const {
    const FastSquare& square = squares_[position];
    if (square.letter != 0) return node.Has(square.letter);
    return tiles > 0 && (node.ChildTiles() & square.allowed & Layable()) != 0;
}

inline bool LineMoveGenerator::LeftGoesOn(int position, GraphNode child) const {
    if (((wordStarts_ >> position) & 1u) != 0 &&
        (child.Accepts() || (child.Has(SeparatorTile) && pivot_ + 1 < BoardSize))) {
        return true;
    }
    return ((leftOpen_ >> position) & 1u) != 0 && CanFill(position - 1, child, tilesLeft_ - 1);
}

inline bool LineMoveGenerator::RightGoesOn(int position, GraphNode child) const {
    if (((wordEnds_ >> position) & 1u) != 0 && child.Accepts()) return true;
    return position + 1 < BoardSize && CanFill(position + 1, child, tilesLeft_ - 1);
}

template <typename GoesOn, typename Next>
void LineMoveGenerator::Lay(int position, GraphNode parent, const Sums& sums, GoesOn goesOn,
                            Next next) {
    const FastSquare& square = squares_[position];
    auto layTile = [&](Tile t, std::uint32_t child) {
        const bool useBlank = counts_[t] == 0;
        if (useBlank) {
            --blanks_;
        } else if (--counts_[t] == 0) {
            rackTiles_ &= ~(1u << t);
        }
        --tilesLeft_;
        word_[position] = t;
        if (useBlank) blank_[position] = true;

        const int value = values_[t];
        next(child,
             Sums{sums.letters + value * square.letterFactor, sums.wordFactor * square.wordFactor,
                  sums.cross + square.crossBase + value * square.crossShare});

        ++tilesLeft_;
        if (useBlank) {
            ++blanks_;
            blank_[position] = false;
        } else if (counts_[t]++ == 0) {
            rackTiles_ |= 1u << t;
        }
    };
    // Most children lead nowhere: a look at each one before laying its tile
    // keeps those out. The others' own children lie elsewhere: start reading
    // them now, so that waiting for memory overlaps the walk below the
    // children before.
    TileSet fit = 0;
    for (TileSet rest = parent.ChildTiles() & square.allowed & Layable(); rest != 0;
         rest &= rest - 1) {
        const auto t = static_cast<Tile>(std::countr_zero(rest));
        const GraphNode child = At(parent.Child(t));
        if (!goesOn(child)) continue;
        Prefetch(nodes_ + child.FirstChild());
        fit |= 1u << t;
    }
    for (TileSet rest = fit; rest != 0; rest &= rest - 1) {
        const auto t = static_cast<Tile>(std::countr_zero(rest));
        layTile(t, parent.Child(t));
    }
    word_[position] = 0;
}

void LineMoveGenerator::Left(int position, GraphNode parent, const Sums& sums) {
    const FastSquare& square = squares_[position];
    if (square.letter != 0) {
        AfterLeft(position, parent.Child(square.letter),
                  Sums{sums.letters + square.points, sums.wordFactor, sums.cross});
        return;
    }
    Lay(
        position, parent, sums, [&](GraphNode child) { return LeftGoesOn(position, child); },
        [&](std::uint32_t child, const Sums& on) { AfterLeft(position, child, on); });
}

void LineMoveGenerator::AfterLeft(int position, std::uint32_t node, const Sums& sums) {
    const GraphNode here = At(node);
    if (((wordStarts_ >> position) & 1u) != 0) {
        if (here.Accepts()) Report(position, pivot_, sums);
        // The separator is tile 0, so its node is the first child.
        if (here.Has(SeparatorTile) && pivot_ + 1 < BoardSize) {
            const GraphNode separator = At(here.FirstChild());
            if (CanFill(pivot_ + 1, separator) && (!cutsRightward_ || RightMayReach(sums))) {
                Right(pivot_ + 1, separator, position, sums);
            }
        }
    }
    if (((leftOpen_ >> position) & 1u) != 0 && CanFill(position - 1, here)) {
        Left(position - 1, here, sums);
    }
}

void LineMoveGenerator::Right(int position, GraphNode parent, int left, const Sums& sums) {
    const FastSquare& square = squares_[position];
    if (square.letter != 0) {
        AfterRight(position, parent.Child(square.letter), left,
                   Sums{sums.letters + square.points, sums.wordFactor, sums.cross});
        return;
    }
    Lay(
        position, parent, sums, [&](GraphNode child) { return RightGoesOn(position, child); },
        [&](std::uint32_t child, const Sums& on) { AfterRight(position, child, left, on); });
}

void LineMoveGenerator::AfterRight(int position, std::uint32_t node, int left, const Sums& sums) {
    const GraphNode here = At(node);
    if (((wordEnds_ >> position) & 1u) != 0 && here.Accepts()) Report(left, position, sums);
    if (position + 1 < BoardSize && CanFill(position + 1, here)) {
        Right(position + 1, here, left, sums);
    }
}

bool LineMoveGenerator::RightMayReach(const Sums& sums) {
    if (sink_.Floor() == std::numeric_limits<int>::min()) return true;  // nothing to cut yet
    if (rightwardMost_ < 0)
        rightwardMost_ = ceiling_.RightExtensions(*line_, pivot_ + 1, rightward_);
    const ScoreCeiling::Extension& more = rightward_[std::min(tilesLeft_, rightwardMost_)];
    const int tiles = tileLimit_ - tilesLeft_ + more.tiles;
    const int most = (sums.letters + more.letters) * sums.wordFactor * more.wordFactor +
                     sums.cross + more.cross + (tiles >= AllTilesCount ? AllTilesBonus : 0);
    return most >= sink_.Floor();
}

void LineMoveGenerator::Report(int left, int right, const Sums& sums) {
    // The score counting every tile and the all-tiles bonus: blanks and the
    // search mode can only lower it.
    const int tiles = tileLimit_ - tilesLeft_;
    const int most =
        sums.letters * sums.wordFactor + sums.cross + (tiles >= AllTilesCount ? AllTilesBonus : 0);
    if (most < sink_.Floor()) return;
    FoundPlay play;
    play.left = left;
    play.right = right;
    play.word = &word_;
    play.blank = &blank_;
    play.letterSum = sums.letters;
    play.wordFactor = sums.wordFactor;
    play.crossSum = sums.cross;
    play.tiles = tiles;
    play.blanks = blanksAtStart_ - blanks_;
    sink_.Found(play);
}

}  // namespace zelor
