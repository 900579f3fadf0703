#include <gtest/gtest.h>

#include "engine/BoardEdits.h"
#include "position/BoardText.h"
#include "tests/engine/EngineTestSupport.h"

namespace zelor {
namespace {

using Squares = std::vector<Square>;

TEST(PlaceResultLine, WritesTheWordAlongItsDirection) {
    BoardState board = test::MakeBoard({});
    EXPECT_EQ(PlaceResultLine(board, "  24  MOTS  H4"), (Squares{{3, 7}, {4, 7}, {5, 7}, {6, 7}}));
    EXPECT_EQ(board.BoardLetterCount(), 4);
    EXPECT_EQ(board.Letter(3, 7), 'M');
    EXPECT_EQ(board.TileValue(3, 7), 2);  // ODS M
    EXPECT_EQ(board.RowSummary(7).count, 4);
    EXPECT_EQ(board.RowSummary(7).first, 3);
    EXPECT_EQ(board.RowSummary(7).last, 6);

    board = test::MakeBoard({});
    EXPECT_EQ(PlaceResultLine(board, "  24  MOTS  4H"), (Squares{{3, 7}, {3, 8}, {3, 9}, {3, 10}}));
    EXPECT_EQ(board.Letter(3, 10), 'S');
    EXPECT_EQ(board.ColumnSummary(3).count, 4);
}

TEST(PlaceResultLine, BlankIndexesMakeZeroPointTiles) {
    BoardState board = test::MakeBoard({});
    PlaceResultLine(board, "  68  ABRITES  H2  3 6");
    std::vector<int> values;
    for (int c = 1; c <= 7; ++c)
        values.push_back(board.TileValue(c, 7));
    EXPECT_EQ(values, (std::vector<int>{1, 3, 0, 1, 1, 0, 1}));
}

TEST(PlaceResultLine, BoardTilesKeepTheirCountAndBlanks) {
    // A blank T and an ordinary O stand where TOTEM will run.
    BoardState board = test::MakeBoard({"", "", "", "", "", "", "", ".......tO"});
    PlaceResultLine(board, "  10  TOTEM  H8  3");
    EXPECT_EQ(board.BoardLetterCount(), 5);
    EXPECT_EQ(board.TileValue(7, 7), 0);  // already a blank: stays one
    EXPECT_EQ(board.TileValue(8, 7), 1);
    EXPECT_EQ(board.TileValue(9, 7), 0);  // new tile played by a blank
    EXPECT_EQ(board.TileValue(11, 7), 2);
    // Placing the same line again changes nothing.
    const std::string before = WriteBoardText(board);
    PlaceResultLine(board, "  10  TOTEM  H8  3");
    EXPECT_EQ(WriteBoardText(board), before);
    EXPECT_EQ(board.BoardLetterCount(), 5);
}

TEST(PlaceResultLine, ClearsTheCacheNearThePlacedSquaresOnly) {
    BoardState board = test::MakeBoard({});
    for (int c = 0; c < BoardSize; ++c) {
        for (int r = 0; r < BoardSize; ++r)
            board.CacheAt(c, r)[2][2] = 1;
    }
    PlaceResultLine(board, "   4  AB  H8");
    std::vector<std::pair<int, int>> cleared;
    for (int c = 0; c < BoardSize; ++c) {
        for (int r = 0; r < BoardSize; ++r) {
            if (board.CacheAt(c, r)[2][2] == 0) cleared.emplace_back(c, r);
        }
    }
    EXPECT_EQ(cleared, (std::vector<std::pair<int, int>>{
                           {6, 7}, {7, 6}, {7, 7}, {7, 8}, {8, 6}, {8, 7}, {8, 8}, {9, 7}}));
}

TEST(PlaceResultLine, RefusedLinesWriteNothing) {
    const char* refused[] = {
        "",
        "  24  MOTS",      // no position
        "  24  MOTS  P4",  // no row P: read as a column number, which fails
        "  24  MOTS  H0",  // no column 0
        "  24  MOTS  H16",
        "  24  MOTS  H13",  // runs off the board
        "  24  MOTS  4M",
        "  24  MO-S  H4",     // not a word of capitals
        "  24  MOTS  H4  5",  // blank index past the word
        "  24  MOTS  H4  x",
        "  24  MOTS  H4  1 2 3",  // three blanks
        "  xx  MOTS  H4",
        "  24  MOTSMOTSMOTSMOTS  A1",
    };
    for (const char* line : refused) {
        BoardState board = test::MakeBoard({});
        EXPECT_TRUE(PlaceResultLine(board, line).empty()) << line;
        EXPECT_EQ(board.BoardLetterCount(), 0) << line;
    }
}

}  // namespace
}  // namespace zelor
