// Where a play lies, written two ways. Game records put the row number first
// for a play along a row ("8D": row 8, column D) and the column letter first
// for a play down a column ("D8"). This program names rows with letters and
// columns with numbers: the same plays are "H4" and "4H".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ResultLine.h"

namespace zelor {

struct Placement {
    Direction direction = Direction::Horizontal;
    int column = 0;  // 0..14
    int row = 0;     // 0..14

    bool operator==(const Placement&) const = default;
};

// "8D" or "D8" (the letter in either case), or nothing when the text is not a
// square of the board in that form.
std::optional<Placement> ParseGameRecordCoordinates(std::string_view text);
std::string GameRecordCoordinates(const Placement& placement);

// This program's position code, "H4" or "4H" (read back with the results
// lines, by the engine).
std::string PositionCodeOf(const Placement& placement);

}  // namespace zelor
