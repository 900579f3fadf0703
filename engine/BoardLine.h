// One row or column of the board seen as a line of 15 positions, so that the
// searches walk rows and columns with the same code. A horizontal line is row
// `index` (positions are columns); a vertical line is column `index`.
#pragma once

#include <cstdint>

#include "engine/BoardState.h"
#include "engine/ResultLine.h"

namespace zelor {

struct Cell {
    int column = 0;
    int row = 0;
};

inline constexpr Direction Across(Direction direction) {
    return direction == Direction::Horizontal ? Direction::Vertical : Direction::Horizontal;
}

struct BoardLine {
    Direction direction = Direction::Horizontal;
    int index = 0;

    Cell At(int position) const {
        return direction == Direction::Horizontal ? Cell{position, index} : Cell{index, position};
    }
    // The line across this one through `position`; this line's index is the
    // position of the crossing cell on it.
    BoardLine AcrossAt(int position) const { return {Across(direction), position}; }
};

// The LineSummary of a line: letter count, first and last position holding one.
struct LineSummary {
    int count = 0;
    int first = 0;
    int last = 0;
};

inline LineSummary SummaryOf(const BoardState& board, BoardLine line) {
    const auto& l = board.BoardLetters;
    if (line.direction == Direction::Horizontal) {
        return {l[15][line.index], l[16][line.index], l[17][line.index]};
    }
    return {l[line.index][15], l[line.index][16], l[line.index][17]};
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
