#include "engine/FastCeiling.h"

#include <algorithm>
#include <functional>

#include "engine/Scoring.h"

namespace zelor {
namespace {

constexpr int SevenOfEightMostTiles = 7;

}  // namespace

ScoreCeiling::ScoreCeiling(const FastRack& rack, const TileValues& values, SearchMode mode,
                           int tileLimit)
    : blank_(rack.blanks > 0) {
    std::array<int, 16> sorted{};
    for (Tile t = 1; t < TileCount; ++t) {
        for (int i = 0; i < rack.counts[t] && tiles_ < 15; ++i)
            sorted[tiles_++] = values[t];
        if (rack.counts[t] > 0) rackTiles_ |= 1u << t;
    }
    tiles_ = std::min(tiles_ + rack.blanks, 15);  // blanks score nothing: zeros at the end
    std::sort(sorted.begin(), sorted.begin() + tiles_, std::greater<>());
    for (int i = 0; i < tiles_; ++i)
        bestValues_[i + 1] = bestValues_[i] + sorted[i];
    for (int i = tiles_ + 1; i < 16; ++i)
        bestValues_[i] = bestValues_[tiles_];
    maxTiles_ = std::min(tileLimit, mode == SearchMode::SevenOfEight
                                        ? std::min(tiles_, SevenOfEightMostTiles)
                                        : tiles_);
}

void ScoreCeiling::Cover::AddNew(const FastSquare& square) {
    ++tiles;
    wordFactor *= square.wordFactor;
    ++letterFactors[square.letterFactor];
    if (square.crossWord) {
        crossPoints += square.crossPoints * square.wordFactor;
        ++letterShares[square.letterShare];
    }
}

void ScoreCeiling::Cover::Join(const Cover& other) {
    tiles += other.tiles;
    boardPoints += other.boardPoints;
    wordFactor *= other.wordFactor;
    crossPoints += other.crossPoints;
    for (int f = 1; f <= 3; ++f) {
        letterFactors[f] += other.letterFactors[f];
        letterShares[f] += other.letterShares[f];
    }
}

bool ScoreCeiling::Fillable(const FastSquare& square) const {
    return (square.allowed & (blank_ ? AllTiles : rackTiles_)) != 0;
}

int ScoreCeiling::Matched(const std::array<int, 4>& factorCounts) const {
    int sum = 0;
    int used = 0;
    for (int factor = 3; factor >= 1; --factor) {
        const int next = std::min(used + factorCounts[factor], 15);
        sum += factor * (bestValues_[next] - bestValues_[used]);
        used = next;
    }
    return sum;
}

int ScoreCeiling::Ceiling(const Cover& cover) const {
    const int bonus = cover.tiles >= 7 ? AllTilesBonus : 0;
    return cover.wordFactor * (cover.boardPoints + Matched(cover.letterFactors)) +
           cover.crossPoints + Matched(cover.letterShares) + bonus;
}

int ScoreCeiling::AnchorCeiling(const FastLine& line, int anchor) const {
    const auto& squares = line.squares;
    // The widest cover to the right of the anchor for each number of tiles.
    std::array<Cover, 16> right{};
    for (int budget = 0; budget < maxTiles_; ++budget) {
        Cover cover;
        for (int p = anchor + 1; p < BoardSize; ++p) {
            if (squares[p].letter != 0) {
                cover.AddBoard(squares[p]);
            } else if (cover.tiles < budget && !squares[p].anchor && Fillable(squares[p])) {
                cover.AddNew(squares[p]);
            } else {
                break;
            }
        }
        right[budget] = cover;
    }
    // Every cover to the left that may start a word, each joined with the
    // widest right cover its remaining tiles allow.
    int best = -1;
    Cover left;
    for (int p = anchor; p >= 0; --p) {
        const FastSquare& square = squares[p];
        if (square.letter != 0) {
            left.AddBoard(square);
        } else if (left.tiles < maxTiles_ && Fillable(square)) {
            left.AddNew(square);
        } else {
            break;
        }
        if (p > 0 && squares[p - 1].letter != 0) continue;  // a word cannot start here
        Cover whole = left;
        whole.Join(right[maxTiles_ - left.tiles]);
        best = std::max(best, Ceiling(whole));
    }
    return best;
}

}  // namespace zelor
