// A board written as text: 15 lines of 15 characters, '.' an empty square,
// 'A'-'Z' an ordinary tile worth its letter's value, 'a'-'z' a blank standing
// for that letter, worth 0. Used by the command-line tool and the tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/BoardState.h"

namespace zelor {

// Starts a new game on the board and puts the tiles of the text on it, valued
// with the board's ActiveLetterValues. On a refused text the board is left
// empty and the message names the line and column (both from 1) at fault.
// A final line end and carriage returns before line ends are allowed.
std::optional<std::string> ReadBoardText(std::string_view text, BoardState& board);

// The board in the same form, 15 lines each ending in '\n'.
std::string WriteBoardText(const BoardState& board);

}  // namespace zelor
