// How the score of a results line is made: the main word with the premiums its
// new tiles meet, each cross word they form, and the all-tiles bonus. The parts
// add up to the line's score; the windows and the command-line tool show them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BoardState.h"

namespace zelor {

// A premium square under a new tile, with the tile's letter.
struct PremiumMet {
    PremiumKind kind = PremiumKind::None;
    char letter = 0;
    bool operator==(const PremiumMet&) const = default;
};

// One word of a play with its score.
struct ScoredWord {
    std::string word;      // capitals
    std::string position;  // position code: "H4" across, "4H" down
    int score = 0;
    // The premiums that weigh on the score, in the word's order: every word
    // premium, and the letter premiums under tiles worth points.
    std::vector<PremiumMet> premiums;
    bool operator==(const ScoredWord&) const = default;
};

struct ScoreBreakdown {
    ScoredWord mainWord;
    std::vector<ScoredWord> crossWords;  // in the order of their new tiles along the main word
    int bonus = 0;                       // the all-tiles bonus, or 0

    int Total() const;
};

// The breakdown of a results line on the board it was found on (before it is
// placed), with the board's letter values for the new tiles. Nothing when the
// line cannot be read, does not fit the board (a board letter differs, a blank
// marked on a board tile, no new tile) or its parts do not add up to its score,
// as after the board has changed since the search.
std::optional<ScoreBreakdown> BreakDownScore(const BoardState& board, std::string_view line);

}  // namespace zelor
