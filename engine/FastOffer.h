// Turns a play found by the fast generator into the line the reference
// searches give for it, and offers it to the result store: the blanks go to
// the squares the blank rules choose, the score follows from there, the mode
// decides the all-tiles bonus, and a word the list holds several times is
// offered as many times.
#pragma once

#include "engine/FastMoveGen.h"
#include "engine/SearchRequest.h"

namespace zelor {

class StoreOffer : public PlaySink {
  public:
    StoreOffer(SearchContext& context, const WordGraph& graph, const TileValues& values);
    void SetLine(const FastLine& line) { line_ = &line; }
    void Found(const FoundPlay& play) override;

  private:
    // The score once the blanks stand where the rules put them; their squares
    // are marked in `blankSquares`.
    int ScoreWithBlanks(const FoundPlay& play, std::array<bool, BoardSize>& blankSquares) const;

    SearchContext& context_;
    const WordGraph& graph_;
    const TileValues& values_;
    const FastLine* line_ = nullptr;
};

}  // namespace zelor
