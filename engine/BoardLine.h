// One row or column of the board seen as a line of 15 positions, so that the
// searches walk rows and columns with the same code. A horizontal line is row
// `index` (positions are columns); a vertical line is column `index`.
#pragma once

#include <cstdint>

#include "engine/BoardState.h"
#include "engine/ResultLine.h"

namespace zelor {

inline constexpr Direction Across(Direction direction) {
    return direction == Direction::Horizontal ? Direction::Vertical : Direction::Horizontal;
}

struct BoardLine {
    Direction direction = Direction::Horizontal;
    int index = 0;

    Square At(int position) const {
        return direction == Direction::Horizontal ? Square{position, index}
                                                  : Square{index, position};
    }
    // The line across this one through `position`; this line's index is the
    // position of the crossing square on it.
    BoardLine AcrossAt(int position) const { return {Across(direction), position}; }
};

inline LineSummary SummaryOf(const BoardState& board, BoardLine line) {
    return line.direction == Direction::Horizontal ? board.RowSummary(line.index)
                                                   : board.ColumnSummary(line.index);
}

// The cache fields that hold the cross words running in `crossDirection`.
struct CacheFields {
    int flag;
    int score;
    int rejectCount;  // field of slot 0
};

inline constexpr CacheFields CacheFieldsOf(Direction crossDirection) {
    return crossDirection == Direction::Horizontal
               ? CacheFields{CacheFlagHor, CacheScoreHor, RejectCountHor}
               : CacheFields{CacheFlagVert, CacheScoreVert, RejectCountVert};
}

inline bool InsideBoard(int position) {
    return position >= 0 && position < BoardSize;
}

}  // namespace zelor
