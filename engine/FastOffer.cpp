#include "engine/FastOffer.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/ResultLine.h"
#include "engine/Scoring.h"

namespace zelor {
namespace {

constexpr int MaxBlanks = 2;

// The letters the walk laid blanks for, each with the number of blanks it took.
struct BlankLetters {
    std::array<Tile, MaxBlanks> letter{};
    std::array<int, MaxBlanks> count{};
    int size = 0;

    void Add(Tile t) {
        for (int i = 0; i < size; ++i) {
            if (letter[i] == t) {
                ++count[i];
                return;
            }
        }
        letter[size] = t;
        count[size++] = 1;
    }
};

}  // namespace

ScoreCut::ScoreCut(int keepCount)
    : keepCount_(std::max(keepCount, 0)),
      floor_(keepCount_ == 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min()) {}

void ScoreCut::Add(int score) {
    // Scores are never negative; one that were would only be left uncounted,
    // and a huge one is counted as a lower one: either keeps the floor low
    // enough, and the counts small.
    constexpr int MostCounted = 1 << 16;
    if (score < floor_ || score < 0) return;
    const auto at = static_cast<std::size_t>(std::min(score, MostCounted));
    if (at >= counts_.size()) counts_.resize(std::max(2 * counts_.size(), at + 1));
    ++counts_[at];
    if (++kept_ < keepCount_) return;
    // The lowest scores leave as long as the others are enough.
    std::size_t lowest = floor_ < 0 ? 0 : static_cast<std::size_t>(floor_);
    while (counts_[lowest] == 0)
        ++lowest;
    while (kept_ - counts_[lowest] >= keepCount_) {
        kept_ -= counts_[lowest];
        counts_[lowest] = 0;
        while (counts_[lowest] == 0)
            ++lowest;
    }
    floor_ = static_cast<int>(lowest);
}

StoreOffer::StoreOffer(SearchContext& context, const WordGraph& graph,
                       const FastLetterValues& values)
    : context_(context), graph_(graph), values_(values), cut_(context.request.KeepCount) {
    constexpr std::size_t UsualWaiting = 256;  // most searches find fewer plays worth keeping
    waiting_.reserve(UsualWaiting);
}

int StoreOffer::ScoreWithBlanks(const FoundPlay& play,
                                std::array<bool, BoardSize>& blankSquares) const {
    const std::array<Tile, BoardSize>& word = *play.word;
    const auto& squares = line_->squares;
    BlankLetters needed;
    for (int p = play.left; p <= play.right; ++p) {
        if ((*play.blank)[p]) needed.Add(word[p]);
    }
    // For each letter, the blanks take the new squares of that letter with the
    // lowest rank, the first of equal rank first: the squares the blank rules
    // reach whatever the order in which the letters ran out.
    int letterLoss = 0;
    int crossLoss = 0;
    for (int i = 0; i < needed.size; ++i) {
        for (int taken = 0; taken < needed.count[i]; ++taken) {
            int best = -1;
            for (int p = play.left; p <= play.right; ++p) {
                if (squares[p].letter != 0 || word[p] != needed.letter[i] || blankSquares[p]) {
                    continue;
                }
                if (best < 0 || squares[p].blankRank < squares[best].blankRank) best = p;
            }
            blankSquares[best] = true;
            const int value = values_[word[best]];
            letterLoss += value * squares[best].letterFactor;
            crossLoss += value * squares[best].crossShare;
        }
    }
    return (play.letterSum - letterLoss) * play.wordFactor + play.crossSum - crossLoss;
}

void StoreOffer::Found(const FoundPlay& play) {
    std::array<bool, BoardSize> blankSquares{};
    const int base = play.blanks == 0 ? play.letterSum * play.wordFactor + play.crossSum
                                      : ScoreWithBlanks(play, blankSquares);
    const std::optional<int> score = WithAllTilesBonus(base, play.tiles, context_.request.Mode);
    if (!score || cut_.WouldReject(*score)) return;

    Waiting waiting;
    waiting.score = *score;
    waiting.line = line_;
    waiting.left = play.left;
    waiting.length = play.right - play.left + 1;
    for (int i = 0; i < waiting.length; ++i) {
        waiting.word[i] = (*play.word)[play.left + i];
        if (blankSquares[play.left + i]) waiting.blanks |= static_cast<std::uint16_t>(1u << i);
    }
    const std::span<const Tile> tiles(waiting.word.data(), waiting.length);
    waiting.copies = graph_.HasDuplicates() ? graph_.WordCount(tiles) : 1;
    for (std::uint32_t i = 0; i < waiting.copies; ++i)
        cut_.Add(waiting.score);
    floor_ = cut_.Floor();
    waiting_.push_back(waiting);
}

void StoreOffer::Flush() {
    for (const Waiting& play : waiting_) {
        if (!cut_.WouldReject(play.score)) Offer(play);
    }
    waiting_.clear();
}

void StoreOffer::OfferBest() {
    const auto best =
        std::max_element(waiting_.begin(), waiting_.end(),
                         [](const Waiting& a, const Waiting& b) { return a.score < b.score; });
    if (best == waiting_.end()) return;
    Offer(*best);
    waiting_.erase(best);
}

void StoreOffer::Offer(const Waiting& play) {
    std::string word;
    std::string blankText;
    for (int i = 0; i < play.length; ++i) {
        word += static_cast<char>(play.word[i] + 64);
        if (((play.blanks >> i) & 1u) != 0) AppendBlankIndex(blankText, i + 1);
    }
    const Square first = play.line->line.At(play.left);
    std::string line =
        MakeResultLine(play.score, word,
                       PositionCode(play.line->line.direction, first.column, first.row), blankText);
    SearchRequest& request = context_.request;
    for (std::uint32_t i = 1; i < play.copies; ++i) {
        request.Store.OfferResult(play.score, line, request.KeepCount);
    }
    if (play.copies > 0) request.Store.OfferResult(play.score, std::move(line), request.KeepCount);
}

}  // namespace zelor
