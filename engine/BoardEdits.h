// Writing a results line onto the board: the inverse of the line a search builds.
#pragma once

#include <string_view>
#include <vector>

#include "engine/BoardState.h"

namespace zelor {

// Parses a results line (score, word, position code, up to two blank indexes) and
// writes its word onto the board, keeping every invariant. Returns the squares
// written, in word order; an unparsable line or one that leaves the board writes
// nothing and returns an empty list.
std::vector<Square> PlaceResultLine(BoardState& board, std::string_view line);

}  // namespace zelor
