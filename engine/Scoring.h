// The scoring rules shared by the searches: letter and word premiums of a new
// tile, and the all-tiles bonus of the search mode.
#pragma once

#include <optional>

#include "engine/BoardState.h"
#include "engine/SearchRequest.h"

namespace zelor {

inline constexpr int LetterMultiplier(PremiumKind kind) {
    switch (kind) {
        case PremiumKind::DoubleLetter:
            return 2;
        case PremiumKind::TripleLetter:
            return 3;
        default:
            return 1;
    }
}

inline constexpr int WordMultiplier(PremiumKind kind) {
    switch (kind) {
        case PremiumKind::DoubleWord:
            return 2;
        case PremiumKind::TripleWord:
            return 3;
        default:
            return 1;
    }
}

// What a letter's value weighs in a word through a new tile on this square
// (1 none, 2 double letter or double word, 3 triple letter or triple word):
// the share a blank on the square takes out of a cross word's score.
inline constexpr int LetterShare(PremiumKind kind) {
    return LetterMultiplier(kind) * WordMultiplier(kind);
}

// The main word being laid: letters summed with their premiums, word premiums
// multiplied. Board tiles count their own points without premium.
class WordScore {
  public:
    void AddBoardTile(int points) { letterSum_ += points; }
    // A new tile worth `points` (0 for a blank) on a square of this kind.
    void AddNewTile(PremiumKind kind, int points) {
        letterSum_ += points * LetterMultiplier(kind);
        wordFactor_ *= WordMultiplier(kind);
    }
    int Total() const { return letterSum_ * wordFactor_; }

  private:
    int letterSum_ = 0;
    int wordFactor_ = 1;
};

// The score with the all-tiles bonus for `tiles` rack tiles laid: Normal mode
// adds it from 7 tiles on; SevenOfEight adds it for exactly 7 and refuses 8 or
// more (no value).
inline std::optional<int> WithAllTilesBonus(int score, int tiles, SearchMode mode) {
    if (mode == SearchMode::SevenOfEight) {
        if (tiles > AllTilesCount) return std::nullopt;
        return tiles == AllTilesCount ? score + AllTilesBonus : score;
    }
    return tiles >= AllTilesCount ? score + AllTilesBonus : score;
}

}  // namespace zelor
