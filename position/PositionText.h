// Reading a position from a text in any of the three forms, told apart by
// their content: a game record (its first line starts with '#' or '>'), a
// CGP line (its first word holds '/'), else a board text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "position/GameRecord.h"
#include "position/Position.h"

namespace zelor {

enum class PositionFormat : unsigned char { BoardText, Cgp, GameRecord };

// Far above any position or game record (a long annotated game is some 20 KB).
inline constexpr std::size_t MaxPositionTextBytes = 1024 * 1024;

PositionFormat DetectPositionFormat(std::string_view text);

struct OpenedPosition {
    PositionFormat format = PositionFormat::BoardText;
    Position position;                 // for a game record, the position after its last move
    std::optional<GameRecord> record;  // the game, for a game record
};

// The text checked (at most MaxPositionTextBytes, UTF-8 after an optional byte
// order mark; a game record that does not declare UTF-8 may be ISO 8859-1)
// and read in its format. A refused text gets one message naming the line.
Reading<OpenedPosition> ReadPositionText(std::string_view text);

}  // namespace zelor
