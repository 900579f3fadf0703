// One move line of a game record, ">NICK: RACK MOVE SCORE TOTAL", read into a
// GameMove (its player, board effect and note are the record's business).
#pragma once

#include <string_view>

#include "position/Coordinates.h"
#include "position/GameRecord.h"

namespace zelor {

// `line` starts with '>'; `number` is its line number, from 1.
Reading<GameMove> ParseMoveLine(std::string_view line, int number);

// Checks and upper-cases the tiles of a rack: letters and '?' for a blank;
// a message naming the field otherwise.
Reading<std::string> ReadRackTiles(std::string_view tiles, std::string_view field);

}  // namespace zelor
