// A board written as text: 15 lines of 15 characters, '.' an empty square,
// 'A'-'Z' an ordinary tile worth its letter's value, 'a'-'z' a blank standing
// for that letter, worth 0. A final line end and carriage returns before line
// ends are allowed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/BoardState.h"
#include "position/Position.h"

namespace zelor {

// The squares of the text, or a message that names the line and column (both
// from 1) at fault.
Reading<Squares> ParseBoardText(std::string_view text);

// The squares in the same form, 15 lines each ending in '\n'.
std::string WriteBoardText(const Squares& squares);

// Starts a new game on the board and puts the tiles of the text on it, valued
// with the board's ActiveLetterValues. On a refused text the board is left
// empty and the message is the one of ParseBoardText.
std::optional<std::string> ReadBoardText(std::string_view text, BoardState& board);

// The board in the same form; a tile worth 0 points is written as a blank.
std::string WriteBoardText(const BoardState& board);

}  // namespace zelor
