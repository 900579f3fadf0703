// Where the blanks of a rack go in a word: each letter the available letters
// cannot supply is played by a blank, on the square of that letter that loses
// the least by carrying it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/BoardState.h"

namespace zelor {

// What the choice needs to know of each square the word covers.
struct SquareTraits {
    PremiumKind premium = PremiumKind::None;
    bool empty = true;            // only an empty square can take a blank
    bool crossNeighbour = false;  // a board letter beside it across the line
};

// One flag per letter of the word (up to 15): played by a blank.
using BlankMarks = std::array<bool, BoardSize>;

// How much a blank loses on a square, 1 (nothing) to 5 (a triple letter or
// triple word square with a cross word).
int BlankRank(const SquareTraits& square);

// Matches each letter of `word`, first to last, with the first unused equal
// letter of `available` (ascending letter codes, at most 30); a letter with no
// match gets a blank on the first best-ranked square holding that letter that is
// empty and not yet a blank.
BlankMarks ChooseBlanks(std::span<const std::uint8_t> word, std::span<const std::uint8_t> available,
                        std::span<const SquareTraits> squares);

}  // namespace zelor
