// Turns a play found by the fast generator into the line the reference
// searches give for it, and offers it to the result store: the blanks go to
// the squares the blank rules choose, the score follows from there, the mode
// decides the all-tiles bonus, and a word the list holds several times is
// offered as many times.
//
// Most plays found never stay among the kept lines, so a play waits as plain
// data until Flush, and only the plays that can still be kept then become
// text: the best scores so far (a score cut) decide, as the store would.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/FastMoveGen.h"
#include "engine/SearchRequest.h"

namespace zelor {

// The KeepCount best scores offered so far, counted by score: once there are
// KeepCount of them, a play scoring below the lowest cannot be kept.
class ScoreCut {
  public:
    explicit ScoreCut(int keepCount);
    bool WouldReject(int score) const { return score < floor_; }
    // The lowest score that can still be kept.
    int Floor() const { return floor_; }
    void Add(int score);

  private:
    std::vector<int> counts_;  // counts_[s]: how many of the best scores are s
    int kept_ = 0;             // the sum of counts_
    int keepCount_;
    int floor_;
};

class StoreOffer : public PlaySink {
  public:
    StoreOffer(SearchContext& context, const WordGraph& graph, const FastLetterValues& values);
    void SetLine(const FastLine& line) { line_ = &line; }
    void Found(const FoundPlay& play) override;

    // True when no play of this score can be among the kept lines.
    bool WouldReject(int score) const { return cut_.WouldReject(score); }
    // Offers the waiting plays that can still be kept to the result store.
    void Flush();
    // Offers the best waiting play alone: enough for the store to show the
    // best score found so far, for much less than a flush.
    void OfferBest();

  private:
    struct Waiting {
        int score = 0;
        std::uint32_t copies = 1;
        const FastLine* line = nullptr;
        int left = 0;
        int length = 0;
        TileWord word{};           // the word's tiles
        std::uint16_t blanks = 0;  // bit i: the word's letter i is a blank
    };

    // The score once the blanks stand where the rules put them; their squares
    // are marked in `blankSquares`.
    int ScoreWithBlanks(const FoundPlay& play, std::array<bool, BoardSize>& blankSquares) const;
    void Offer(const Waiting& play);

    SearchContext& context_;
    const WordGraph& graph_;
    const FastLetterValues& values_;
    const FastLine* line_ = nullptr;
    ScoreCut cut_;
    std::vector<Waiting> waiting_;
};

}  // namespace zelor
