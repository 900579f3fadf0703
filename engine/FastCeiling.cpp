#include "engine/FastCeiling.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "engine/Scoring.h"

namespace zelor {

RackValues::RackValues(const std::array<int, TileCount>& counts, int blanks,
                       const FastLetterValues& values) {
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

int RackValues::Matched(std::uint32_t factorCounts) const {
    int sum = 0;
    int used = 0;
    for (int factor = 3; factor >= 1; --factor) {
        const auto count = static_cast<int>((factorCounts >> (8 * factor)) & 0xFF);
        const int next = std::min(used + count, 15);
        sum += factor * (best_[next] - best_[used]);
        used = next;
    }
    return sum;
}

ScoreCeiling::ScoreCeiling(const RackValues& rack, const FastLetterValues& values, TileSet letters,
                           TileSet layable, SearchMode mode, int tileLimit)
    : rack_(rack),
      values_(values),
      tileLimit_(std::min(
          {tileLimit, rack.Tiles(), mode == SearchMode::SevenOfEight ? AllTilesCount : 15})),
      usable_(layable) {
    for (TileSet rest = letters; rest != 0; rest &= rest - 1)
        byValue_[letterCount_++] = static_cast<Tile>(std::countr_zero(rest));
    std::stable_sort(byValue_.begin(), byValue_.begin() + letterCount_,
                     [&](Tile a, Tile b) { return values[a] > values[b]; });
}

int ScoreCeiling::BestValue(const FastSquare& square) const {
    for (int i = 0; i < letterCount_; ++i) {
        if (((square.allowed >> byValue_[i]) & 1u) != 0) return values_[byValue_[i]];
    }
    return 0;  // a blank scores nothing
}

void ScoreCeiling::Cover::Add(const FastSquare& square, int best) {
    if (square.letter != 0) {
        boardPoints += square.points;
        return;
    }
    ++tiles;
    wordFactor *= square.wordFactor;
    factors += 1u << (8 * square.letterFactor);
    letterCap += best * square.letterFactor;
    if (square.crossWord) {
        crossPoints += square.crossBase;
        shares += 1u << (8 * square.letterShare);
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
    factors += other.factors;
    shares += other.shares;
}

int ScoreCeiling::Of(const Cover& cover) const {
    const int bonus = cover.tiles >= AllTilesCount ? AllTilesBonus : 0;
    const int letters = std::min(rack_.Matched(cover.factors), cover.letterCap);
    const int shares = std::min(rack_.Matched(cover.shares), cover.shareCap);
    return (cover.boardPoints + letters) * cover.wordFactor + cover.crossPoints + shares + bonus;
}

int ScoreCeiling::Runs(const FastLine& line, const BestValues& best, int start, bool rightwards,
                       int tiles, Covers& covers) const {
    Cover cover{0, 0, 0, 1, 0, 0, 0, 0};
    int placed = 0;
    for (int p = start; p >= 0 && p < BoardSize; p += rightwards ? 1 : -1) {
        const FastSquare& square = line.squares[p];
        if (square.letter == 0) {
            const bool otherAnchor = !rightwards && p != start && square.anchor;
            if (placed == tiles || otherAnchor || !CanFill(square)) break;
            covers[placed++] = cover;
        }
        cover.Add(square, best[p]);
    }
    covers[placed] = cover;
    return placed;
}

ScoreCeiling::BestValues ScoreCeiling::LineBest(const FastLine& line) const {
    BestValues best{};
    for (int p = 0; p < BoardSize; ++p) {
        if (line.squares[p].letter == 0) best[p] = BestValue(line.squares[p]);
    }
    return best;
}

ScoreCeiling::LineCeilings ScoreCeiling::AnchorCeilings(const FastLine& line,
                                                        const BestValues& best) const {
    LineCeilings ceilings;
    for (int p = 0; p < BoardSize; ++p) {
        ceilings[p] = line.squares[p].anchor ? AnchorCeiling(line, best, p) : -1;
    }
    return ceilings;
}

int ScoreCeiling::RangeCeiling(const FastLine& line, const BestValues& best, int left,
                               int right) const {
    Cover cover{0, 0, 0, 1, 0, 0, 0, 0};
    for (int p = left; p <= right; ++p) {
        const FastSquare& square = line.squares[p];
        if (square.letter == 0 && !CanFill(square)) return -1;
        cover.Add(square, best[p]);
    }
    return Of(cover);
}

int ScoreCeiling::RightExtensions(const FastLine& line, int start, Extensions& extensions) const {
    const BestValues best = LineBest(line);
    Covers covers;
    const int most = Runs(line, best, start, true, tileLimit_, covers);
    for (int n = 0; n <= most; ++n) {
        const Cover& cover = covers[n];
        extensions[n] = {
            cover.boardPoints + std::min(rack_.Matched(cover.factors), cover.letterCap),
            cover.wordFactor,
            cover.crossPoints + std::min(rack_.Matched(cover.shares), cover.shareCap), cover.tiles};
    }
    return most;
}

int ScoreCeiling::AnchorCeiling(const FastLine& line, const BestValues& best, int anchor) const {
    if (tileLimit_ == 0 || !CanFill(line.squares[anchor])) return -1;
    // Each number of tiles on the anchor and to its left, with the rest to its
    // right; the widest runs reach at least as far as any play of as many tiles.
    Covers left;
    Covers right;
    const int leftMost = Runs(line, best, anchor, false, tileLimit_, left);
    const int rightMost = Runs(line, best, anchor + 1, true, tileLimit_, right);
    // A score ceiling grows with its cover, so the splits worth trying put as
    // many tiles as fit on each side: from all the right side can take (or,
    // when both sides cannot take them all, as many as fit on the left) to all
    // the left side can take.
    const int fromLeft = std::min(std::max(1, tileLimit_ - rightMost), leftMost);
    const int toLeft = std::min(tileLimit_, leftMost);
    int ceiling = -1;
    for (int n = fromLeft; n <= toLeft; ++n) {
        Cover whole = left[n];
        whole.Join(right[std::min(tileLimit_ - n, rightMost)]);
        ceiling = std::max(ceiling, Of(whole));
    }
    return ceiling;
}

}  // namespace zelor
