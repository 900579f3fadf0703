#include <gtest/gtest.h>

#include "position/BoardText.h"

namespace zelor {
namespace {

std::string EmptyRows(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "...............\n";
    return text;
}

TEST(BoardText, ReadsTilesAndBlanks) {
    const std::string text = EmptyRows(7) + "......CaT......\r\n" + EmptyRows(7);
    BoardState board;
    board.SelectLetterValues(WordListIndex::Ods);
    EXPECT_FALSE(ReadBoardText(text, board).has_value());
    EXPECT_EQ(board.BoardLetterCount(), 3);
    EXPECT_EQ(board.Letter(7, 7), 'A');
    EXPECT_EQ(board.TileValue(6, 7), 3);
    EXPECT_EQ(board.TileValue(7, 7), 0);
    EXPECT_EQ(WriteBoardText(board), EmptyRows(7) + "......CaT......\n" + EmptyRows(7));
    // The last line end may be left out.
    EXPECT_FALSE(ReadBoardText(text.substr(0, text.size() - 1), board).has_value());
}

TEST(BoardText, RefusalsNameLineAndColumn) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {EmptyRows(2) + "....#..........\n" + EmptyRows(12),
         "line 3, column 5: '#' is not '.', a letter A-Z or a blank a-z"},
        {EmptyRows(14) + "..............\xC3\n",
         "line 15, column 15: the byte 0xC3 is not '.', a letter A-Z or a blank a-z"},
        {EmptyRows(3) + "..............\n" + EmptyRows(11),
         "line 4, column 15: the line ends early, 15 characters expected"},
        {EmptyRows(3) + "................\n" + EmptyRows(11),
         "line 4, column 16: the line is longer than 15 characters"},
        {EmptyRows(14), "line 15, column 1: 15 lines expected, the text has 14"},
        {EmptyRows(15) + "\n", "line 16, column 1: 15 lines expected, the text has 16"},
    };
    for (const Case& c : cases) {
        BoardState board;
        board.PutTile(0, 0, 'A', 1);
        const auto error = ReadBoardText(c.text, board);
        ASSERT_TRUE(error.has_value()) << c.message;
        EXPECT_EQ(*error, c.message);
        EXPECT_EQ(board.BoardLetterCount(), 0);
    }
}

}  // namespace
}  // namespace zelor
