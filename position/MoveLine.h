// One move line of a game record, ">NICK: RACK MOVE SCORE TOTAL", read into a
// GameMove (its player, board effect and note are the record's business).
#pragma once

#include <string_view>

#include "position/Coordinates.h"
#include "position/GameRecord.h"
#include "position/TextSupport.h"

namespace zelor {

// `line` starts with '>'; `number` is its line number, from 1.
Reading<GameMove> ParseMoveLine(std::string_view line, int number);

}  // namespace zelor
