#include "engine/FastOffer.h"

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

StoreOffer::StoreOffer(SearchContext& context, const WordGraph& graph, const TileValues& values)
    : context_(context), graph_(graph), values_(values) {}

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
    SearchRequest& request = context_.request;
    std::array<bool, BoardSize> blankSquares{};
    const int base = play.blanks == 0 ? play.letterSum * play.wordFactor + play.crossSum
                                      : ScoreWithBlanks(play, blankSquares);
    const std::optional<int> score = WithAllTilesBonus(base, play.tiles, request.Mode);
    if (!score || request.Store.WouldReject(*score, request.KeepCount)) return;

    const std::span<const Tile> tiles(play.word->data() + play.left,
                                      static_cast<std::size_t>(play.right - play.left + 1));
    std::string word;
    for (const Tile t : tiles)
        word += static_cast<char>(t + 64);
    std::string blankText;
    for (int p = play.left; p <= play.right; ++p) {
        if (blankSquares[p]) AppendBlankIndex(blankText, p - play.left + 1);
    }
    const Cell first = line_->line.At(play.left);
    std::string line = MakeResultLine(
        *score, word, PositionCode(line_->line.direction, first.column, first.row), blankText);
    const std::uint32_t copies = graph_.HasDuplicates() ? graph_.WordCount(tiles) : 1;
    for (std::uint32_t i = 1; i < copies; ++i) {
        request.Store.OfferResult(*score, line, request.KeepCount);
    }
    if (copies > 0) request.Store.OfferResult(*score, std::move(line), request.KeepCount);
}

}  // namespace zelor
