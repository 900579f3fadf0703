#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/BoardState.h"
#include "tests/engine/EngineTestSupport.h"

namespace zelor {
namespace {

using test::MakeBoard;

TEST(PremiumLayout, CountsAndSymmetry) {
    std::map<PremiumKind, int> counts;
    for (int c = 0; c < BoardSize; ++c) {
        for (int r = 0; r < BoardSize; ++r) {
            const PremiumKind kind = StandardPremiumLayout[c * BoardSize + r];
            ++counts[kind];
            EXPECT_EQ(kind, StandardPremiumLayout[r * BoardSize + c]) << c << "," << r;
            EXPECT_EQ(kind, StandardPremiumLayout[(14 - c) * BoardSize + r]) << c << "," << r;
            EXPECT_EQ(kind, StandardPremiumLayout[c * BoardSize + 14 - r]) << c << "," << r;
        }
    }
    EXPECT_EQ(counts[PremiumKind::DoubleLetter], 24);
    EXPECT_EQ(counts[PremiumKind::TripleLetter], 12);
    EXPECT_EQ(counts[PremiumKind::DoubleWord], 17);
    EXPECT_EQ(counts[PremiumKind::TripleWord], 8);
}

TEST(PremiumLayout, LandmarkSquares) {
    const BoardState board;
    EXPECT_EQ(board.Premium(7, 7), PremiumKind::DoubleWord);    // H8, the centre
    EXPECT_EQ(board.Premium(0, 0), PremiumKind::TripleWord);    // A1
    EXPECT_EQ(board.Premium(3, 0), PremiumKind::DoubleLetter);  // A4
    EXPECT_EQ(board.Premium(5, 1), PremiumKind::TripleLetter);  // B6
    EXPECT_EQ(board.Premium(1, 1), PremiumKind::DoubleWord);    // B2
    EXPECT_EQ(board.Premium(7, 3), PremiumKind::DoubleLetter);  // D8
    EXPECT_EQ(board.Premium(6, 2), PremiumKind::DoubleLetter);  // C7
    EXPECT_EQ(board.Premium(7, 2), PremiumKind::None);          // C8
}

TEST(LetterValues, TablesAndSelection) {
    BoardState board;
    board.SelectLetterValues(WordListIndex::Ods);
    EXPECT_EQ(board.LetterValue('K'), 10);
    EXPECT_EQ(board.LetterValue('M'), 2);
    board.SelectLetterValues(WordListIndex::Sowpods);
    EXPECT_EQ(board.LetterValue('K'), 5);
    EXPECT_EQ(board.LetterValue('Q'), 10);
    EXPECT_EQ(LetterValueTables[1], LetterValueTables[2]);
    board.SelectLetterValues(WordListIndex::Zingarelli);
    for (char c : {'J', 'K', 'W', 'X', 'Y'})
        EXPECT_EQ(board.LetterValue(c), 0) << c;
    EXPECT_EQ(board.LetterValue('G'), 8);
}

TEST(BoardState, SummariesFollowEveryWrite) {
    BoardState board = MakeBoard({"A", "", "..B.......C"});
    EXPECT_EQ(board.BoardLetterCount(), 3);
    // Column 1 holds only A on row A: first = last = 0 but count 1.
    EXPECT_EQ(board.ColumnSummary(0).count, 1);
    EXPECT_EQ(board.ColumnSummary(0).first, 0);
    EXPECT_EQ(board.ColumnSummary(0).last, 0);
    // Row C: B on column 3, C on column 11.
    EXPECT_EQ(board.RowSummary(2).count, 2);
    EXPECT_EQ(board.RowSummary(2).first, 2);
    EXPECT_EQ(board.RowSummary(2).last, 10);
    board.EraseTile(2, 2);
    EXPECT_EQ(board.BoardLetterCount(), 2);
    EXPECT_EQ(board.RowSummary(2).count, 1);
    EXPECT_EQ(board.RowSummary(2).first, 10);
    EXPECT_EQ(board.ColumnSummary(2).count, 0);
    EXPECT_EQ(board.TileValue(2, 2), 0);
    board.EraseTile(2, 2);  // already empty: nothing changes
    EXPECT_EQ(board.BoardLetterCount(), 2);
    // Typing over a letter replaces it without counting it twice.
    EXPECT_TRUE(board.PutTile(0, 0, 'Z', 10));
    EXPECT_EQ(board.BoardLetterCount(), 2);
    EXPECT_EQ(board.Letter(0, 0), 'Z');
    EXPECT_FALSE(board.PutTile(15, 0, 'A', 1));
    EXPECT_FALSE(board.PutTile(0, 1, '?', 0));
    EXPECT_EQ(board.BoardLetterCount(), 2);
}

TEST(BoardState, NewGameEmptiesTheGameButKeepsValuesAndPremiums) {
    BoardState board = MakeBoard({"ABC", "d"}, WordListIndex::Sowpods);
    board.CacheAt(5, 5)[1][0] = 1;
    board.NewGame();
    EXPECT_EQ(board.BoardLetterCount(), 0);
    for (int i = 0; i < BoardSize; ++i) {
        EXPECT_EQ(board.ColumnSummary(i), LineSummary{});
        EXPECT_EQ(board.RowSummary(i), LineSummary{});
        for (int r = 0; r < BoardSize; ++r)
            EXPECT_EQ(board.Letter(i, r), 0);
    }
    EXPECT_EQ(board.TileValues(), SquareValues{});
    EXPECT_EQ(board.Cache(), CrossCheckCache{});
    EXPECT_EQ(board.ActiveLetterValues(), LetterValueTables[1]);
    EXPECT_EQ(board.PremiumMap(), StandardPremiumLayout);
}

// Marks every square of the cache, makes the change and returns the squares whose
// cache was cleared.
std::vector<std::pair<int, int>> ClearedAfter(BoardState& board,
                                              const std::function<void(BoardState&)>& change) {
    for (int c = 0; c < BoardSize; ++c) {
        for (int r = 0; r < BoardSize; ++r)
            board.CacheAt(c, r)[1][0] = 1;
    }
    change(board);
    std::vector<std::pair<int, int>> cleared;
    for (int c = 0; c < BoardSize; ++c) {
        for (int r = 0; r < BoardSize; ++r) {
            if (board.CacheAt(c, r)[1][0] == 0) cleared.emplace_back(c, r);
        }
    }
    return cleared;
}

TEST(BoardState, WritersClearTheCacheBeyondEachRun) {
    // Row H: letters on columns 3..5 and 7; column 6 holds letters on rows 6..8.
    const std::vector<std::string> rows = {"", "",        "",         "",       "",
                                           "", "......X", "...ABC.D", "......Y"};
    using Cells = std::vector<std::pair<int, int>>;
    // Putting a letter on the empty (6, 7) joins the runs: the walks stop on
    // (2, 7) left, (8, 7) right, (6, 5) up and (6, 9) down.
    BoardState board = MakeBoard(rows);
    EXPECT_EQ(ClearedAfter(board, [](BoardState& b) { b.PutTile(6, 7, 'E', 1); }),
              (Cells{{2, 7}, {6, 5}, {6, 7}, {6, 9}, {8, 7}}));
    // Erasing B on (4, 7): the walks stop on (2, 7) past A, (6, 7) past C, and
    // on the empty (4, 6) and (4, 8) at once.
    board = MakeBoard(rows);
    EXPECT_EQ(ClearedAfter(board, [](BoardState& b) { b.EraseTile(4, 7); }),
              (Cells{{2, 7}, {4, 6}, {4, 7}, {4, 8}, {6, 7}}));
    // Switching a tile to a blank clears the same cells; a walk that reaches
    // the board's edge clears nothing.
    board = MakeBoard({"AB"});
    EXPECT_EQ(ClearedAfter(board, [](BoardState& b) { EXPECT_TRUE(b.ToggleBlank(0, 0)); }),
              (Cells{{0, 0}, {0, 1}, {2, 0}}));
    EXPECT_EQ(board.TileValue(0, 0), 0);
    EXPECT_TRUE(board.ToggleBlank(0, 0));
    EXPECT_EQ(board.TileValue(0, 0), 1);
    EXPECT_FALSE(board.ToggleBlank(5, 5));
}

TEST(BoardState, ATileKeepsItsPointsWhenTheListChanges) {
    BoardState board = MakeBoard({"K"}, WordListIndex::Ods);
    board.SelectLetterValues(WordListIndex::Sowpods);
    EXPECT_EQ(board.TileValue(0, 0), 10);
    board.PutTile(1, 0, 'K', board.LetterValue('K'));
    EXPECT_EQ(board.TileValue(1, 0), 5);
}

}  // namespace
}  // namespace zelor
