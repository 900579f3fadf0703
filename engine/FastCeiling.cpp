#include "engine/FastCeiling.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace zelor {
namespace {

constexpr int BonusTiles = 7;
constexpr int SevenOfEightMostTiles = 7;

}  // namespace

RackValues::RackValues(const std::array<int, TileCount>& counts, int blanks,
                       const TileValues& values) {
    std::array<int, 16> sorted{};
    for (Tile t = 1; t < TileCount; ++t) {
        for (int i = 0; i < counts[t] && tiles_ < 15; ++i)
            sorted[tiles_++] = values[t];
    }
    tiles_ = std::min(tiles_ + blanks, 15);  // blanks score nothing: zeros at the end
    std::sort(sorted.begin(), sorted.begin() + tiles_, std::greater<>());
    for (int i = 0; i < tiles_; ++i)
        best_[i + 1] = best_[i] + sorted[i];
    for (int i = tiles_ + 1; i < 16; ++i)
        best_[i] = best_[tiles_];
}

int RackValues::Matched(const std::array<std::uint8_t, 4>& factorCounts) const {
    int sum = 0;
    int used = 0;
    for (int factor = 3; factor >= 1; --factor) {
        const int next = std::min(used + factorCounts[factor], 15);
        sum += factor * (best_[next] - best_[used]);
        used = next;
    }
    return sum;
}

ScoreCeiling::ScoreCeiling(const RackValues& rack, const TileValues& values, TileSet letters,
                           bool blank, SearchMode mode, int tileLimit)
    : rack_(rack),
      values_(values),
      letters_(letters),
      tileLimit_(std::min({tileLimit, rack.Tiles(),
                           mode == SearchMode::SevenOfEight ? SevenOfEightMostTiles : 15})),
      usable_(blank ? AllTiles : letters) {}

int ScoreCeiling::BestValue(const FastSquare& square) const {
    int best = 0;  // a blank scores nothing
    for (TileSet rest = square.allowed & letters_; rest != 0; rest &= rest - 1) {
        best = std::max(best, values_[std::countr_zero(rest)]);
    }
    return best;
}

void ScoreCeiling::Cover::Add(const FastSquare& square, int best) {
    if (square.letter != 0) {
        boardPoints += square.points;
        return;
    }
    ++tiles;
    wordFactor *= square.wordFactor;
    ++factors[square.letterFactor];
    letterCap += best * square.letterFactor;
    if (square.crossWord) {
        crossPoints += square.crossBase;
        ++shares[square.letterShare];
        shareCap += best * square.letterShare;
    }
}

void ScoreCeiling::Cover::Join(const Cover& other) {
    tiles += other.tiles;
    boardPoints += other.boardPoints;
    crossPoints += other.crossPoints;
    wordFactor *= other.wordFactor;
    letterCap += other.letterCap;
    shareCap += other.shareCap;
    for (int f = 1; f <= 3; ++f) {
        factors[f] = static_cast<std::uint8_t>(factors[f] + other.factors[f]);
        shares[f] = static_cast<std::uint8_t>(shares[f] + other.shares[f]);
    }
}

int ScoreCeiling::Of(const Cover& cover) const {
    const int bonus = cover.tiles >= BonusTiles ? AllTilesBonus : 0;
    const int letters = std::min(rack_.Matched(cover.factors), cover.letterCap);
    const int shares = std::min(rack_.Matched(cover.shares), cover.shareCap);
    return (cover.boardPoints + letters) * cover.wordFactor + cover.crossPoints + shares + bonus;
}

void ScoreCeiling::Runs(const FastLine& line, int start, bool rightwards, int tiles,
                        Covers& covers) const {
    Cover cover;
    int placed = 0;
    for (int p = start; p >= 0 && p < BoardSize; p += rightwards ? 1 : -1) {
        const FastSquare& square = line.squares[p];
        if (square.letter == 0) {
            const bool otherAnchor = !rightwards && p != start && square.anchor;
            if (placed == tiles || otherAnchor || !CanFill(square)) break;
            covers[placed++] = cover;
        }
        cover.Add(square, square.letter == 0 ? BestValue(square) : 0);
    }
    std::fill(covers.begin() + placed, covers.begin() + tiles + 1, cover);
}

int ScoreCeiling::AnchorCeiling(const FastLine& line, int anchor) const {
    if (tileLimit_ == 0 || !CanFill(line.squares[anchor])) return -1;
    // Each number of tiles on the anchor and to its left, with the rest to its
    // right; the widest runs reach at least as far as any play of as many tiles.
    Covers left;
    Covers right;
    Runs(line, anchor, false, tileLimit_, left);
    Runs(line, anchor + 1, true, tileLimit_, right);
    int best = -1;
    for (int n = 1; n <= tileLimit_; ++n) {
        Cover whole = left[n];
        whole.Join(right[tileLimit_ - n]);
        best = std::max(best, Of(whole));
    }
    return best;
}

}  // namespace zelor
