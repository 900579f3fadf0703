// The tiles a player has not seen yet: those of the game's set that are
// neither on the board nor on his rack.
#pragma once

#include <string_view>

#include "engine/BoardState.h"
#include "engine/TileSets.h"

namespace zelor {

// The set minus the tiles on the board and on the rack, per letter and blank.
// A tile worth 0 on the board is a blank. The rack text is read as the search
// reads it: '?' a blank, A-Z letters, every other character dropped. A count
// goes below zero when the position holds more tiles than the set (a mistyped
// board, another edition's set): it is kept so that the player can be warned.
TileCounts UnseenTiles(const TileCounts& set, const BoardState& board, std::string_view rackText);

}  // namespace zelor
