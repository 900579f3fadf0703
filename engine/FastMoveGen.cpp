#include "engine/FastMoveGen.h"

#include <algorithm>

namespace zelor {

LineMoveGenerator::LineMoveGenerator(const WordGraph& graph, const TileValues& values,
                                     const FastRack& rack, int tileLimit, PlaySink& sink)
    : graph_(graph),
      values_(values),
      sink_(sink),
      counts_(rack.counts),
      blanks_(rack.blanks),
      blanksAtStart_(rack.blanks),
      tilesLeft_(rack.blanks) {
    for (Tile t = 1; t < TileCount; ++t) {
        tilesLeft_ += counts_[t];
        if (counts_[t] > 0) rackTiles_ |= 1u << t;
    }
    tilesLeft_ = std::min(tilesLeft_, tileLimit);
}

void LineMoveGenerator::Run(const FastLine& line, int anchor) {
    if (tilesLeft_ == 0) return;
    line_ = &line;
    for (int p = 0; p < BoardSize; ++p)
        word_[p] = line.squares[p].letter;
    blank_.fill(false);  // a board tile is never a blank of the play
    anchor_ = anchor;
    endsAtAnchor_ = anchor + 1 == BoardSize || line.squares[anchor + 1].letter == 0;
    GoLeft(anchor, WordGraph::TwoWayRoot(), Partial{});
}

template <typename Next>
void LineMoveGenerator::Step(int position, std::uint32_t from, const Partial& partial, Next next) {
    const FastSquare& square = line_->squares[position];
    if (square.letter != 0) {
        const std::uint32_t node = graph_.Seek(from, square.letter);
        if (node == 0) return;
        Partial on = partial;
        on.letterSum += square.points;
        next(node, on);
        return;
    }
    const TileSet possible = square.allowed & (blanks_ > 0 ? AllTiles : rackTiles_);
    graph_.ForEachChild(from, possible, [&](Tile t, std::uint32_t node) {
        const bool useBlank = counts_[t] == 0;
        if (useBlank) {
            --blanks_;
        } else if (--counts_[t] == 0) {
            rackTiles_ &= ~(1u << t);
        }
        --tilesLeft_;
        word_[position] = t;
        blank_[position] = useBlank;

        const int letter = values_[t] * square.letterFactor;
        Partial on = partial;
        on.letterSum += letter;
        on.wordFactor *= square.wordFactor;
        if (square.crossWord) on.crossSum += (square.crossPoints + letter) * square.wordFactor;
        ++on.tiles;
        next(node, on);

        ++tilesLeft_;
        if (useBlank) {
            ++blanks_;
        } else if (counts_[t]++ == 0) {
            rackTiles_ |= 1u << t;
        }
    });
    word_[position] = 0;
}

void LineMoveGenerator::GoLeft(int position, std::uint32_t from, Partial partial) {
    Step(position, from, partial,
         [&](std::uint32_t node, const Partial& on) { AfterLeft(position, node, on); });
}

void LineMoveGenerator::AfterLeft(int position, std::uint32_t node, Partial partial) {
    const Tile before = position == 0 ? 0 : line_->squares[position - 1].letter;
    if (before == 0) {
        if (endsAtAnchor_ && graph_.Accepts(node)) Report(position, anchor_, partial);
        const std::uint32_t separator = graph_.Seek(node, SeparatorTile);
        if (separator != 0 && MayGoRight(anchor_)) {
            GoRight(anchor_ + 1, separator, position, partial);
        }
    }
    if (position > 0 && (before != 0 || tilesLeft_ > 0)) GoLeft(position - 1, node, partial);
}

void LineMoveGenerator::GoRight(int position, std::uint32_t from, int left, Partial partial) {
    Step(position, from, partial,
         [&](std::uint32_t node, const Partial& on) { AfterRight(position, node, left, on); });
}

void LineMoveGenerator::AfterRight(int position, std::uint32_t node, int left, Partial partial) {
    const bool openAfter = position + 1 == BoardSize || line_->squares[position + 1].letter == 0;
    if (openAfter && graph_.Accepts(node)) Report(left, position, partial);
    if (MayGoRight(position)) GoRight(position + 1, node, left, partial);
}

bool LineMoveGenerator::MayGoRight(int position) const {
    if (position + 1 == BoardSize) return false;
    const FastSquare& after = line_->squares[position + 1];
    return after.letter != 0 || (!after.anchor && tilesLeft_ > 0);
}

void LineMoveGenerator::Report(int left, int right, const Partial& partial) {
    FoundPlay play;
    play.left = left;
    play.right = right;
    play.word = &word_;
    play.blank = &blank_;
    play.letterSum = partial.letterSum;
    play.wordFactor = partial.wordFactor;
    play.crossSum = partial.crossSum;
    play.tiles = partial.tiles;
    play.blanks = blanksAtStart_ - blanks_;
    sink_.Found(play);
}

}  // namespace zelor
