// A position on one line of fields separated by spaces: the board as 15 rows
// separated by '/', each made of tiles (a blank as the small letter it stands
// for) and counts of empty squares ("15" a whole empty row); the racks of the
// players, the player to move first, '?' a blank ("AEINRST/" when the other
// rack is unknown); the scores in the same order ("357/289"); the count of
// scoreless turns just before; then operations such as "lex NAME;". Only the
// board is required; unknown operations are ignored.
#pragma once

#include <string>
#include <string_view>

#include "position/Position.h"

namespace zelor {

Reading<Position> ParseCgp(std::string_view text);

// All four fields, unknown racks empty and missing scores 0, then "lex NAME;"
// when the position names a lexicon. No line end.
std::string WriteCgp(const Position& position);

}  // namespace zelor
