#include <gtest/gtest.h>

#include "position/Coordinates.h"

namespace zelor {
namespace {

TEST(Coordinates, GameRecordAndPositionCodeBothWays) {
    struct Case {
        const char* record;
        const char* code;
        Direction direction;
        int column, row;
    };
    const Case cases[] = {
        {"8D", "H4", Direction::Horizontal, 3, 7},     {"D8", "4H", Direction::Vertical, 3, 7},
        {"1A", "A1", Direction::Horizontal, 0, 0},     {"A1", "1A", Direction::Vertical, 0, 0},
        {"15O", "O15", Direction::Horizontal, 14, 14}, {"O15", "15O", Direction::Vertical, 14, 14},
        {"12J", "L10", Direction::Horizontal, 9, 11},  {"J9", "10I", Direction::Vertical, 9, 8},
    };
    for (const Case& c : cases) {
        const Placement placement{c.direction, c.column, c.row};
        EXPECT_EQ(ParseGameRecordCoordinates(c.record), placement) << c.record;
        EXPECT_EQ(GameRecordCoordinates(placement), c.record);
        EXPECT_EQ(PositionCodeOf(placement), c.code);
    }
    // Small letters are read as capitals.
    EXPECT_EQ(ParseGameRecordCoordinates("h8"), (Placement{Direction::Vertical, 7, 7}));
}

TEST(Coordinates, SquaresOffTheBoardOrMisshapenAreRefused) {
    for (const char* text : {"", "8", "D", "16D", "0D", "8P", "P8", "D16", "8DD", "D+8", "8-D",
                             "100D", "8 D", "D08x"}) {
        EXPECT_FALSE(ParseGameRecordCoordinates(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace zelor
