// Copying a position onto the board with the keyboard and the mouse.
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "gui/shared/SquareGrid.h"
#include "tests/gui/board/BoardWindowFixture.h"

namespace zelor::test {
namespace {

class BoardEditingTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        InstallImages();
        InstallList("Zelor.sp", SmallList());
        Open();
    }

    Square Cursor() const { return form->Display().TypingCursor; }
    Square Current() const { return form->StringGrid1->CurrentSquare(); }
    TypingDirection Direction() const { return form->Display().Direction; }

    // Letters, count, line summaries and grid texts agree with each other.
    void ExpectConsistentBoard() const {
        int letters = 0;
        for (int c = 0; c < BoardSize; ++c) {
            for (int r = 0; r < BoardSize; ++r) {
                const bool occupied = state->board.HasLetter(c, r);
                letters += occupied ? 1 : 0;
                EXPECT_EQ(form->StringGrid1->Text(c, r),
                          occupied ? QString(QChar(state->board.Letter(c, r))) : QString());
                if (!occupied) {
                    EXPECT_EQ(state->board.TileValue(c, r), 0);
                }
            }
        }
        EXPECT_EQ(state->board.BoardLetterCount(), letters);
    }
};

constexpr Square NoSquare{NoCursor, NoCursor};

TEST_F(BoardEditingTest, TwoClicksTurnTheArrowDownAndCatFillsTheColumn) {
    ClickSquare(2, 3);
    EXPECT_EQ(Cursor(), (Square{2, 3}));
    EXPECT_EQ(Direction(), TypingDirection::Horizontal);
    ClickSquare(2, 3);
    EXPECT_EQ(Direction(), TypingDirection::Vertical);

    TypeOnBoard("cat");
    EXPECT_EQ(state->board.Letter(2, 3), 'C');
    EXPECT_EQ(state->board.Letter(2, 4), 'A');
    EXPECT_EQ(state->board.Letter(2, 5), 'T');
    EXPECT_EQ(state->board.TileValue(2, 3), 3);
    EXPECT_EQ(state->board.ColumnSummary(2).count, 3);
    EXPECT_EQ(state->board.ColumnSummary(2).first, 3);
    EXPECT_EQ(state->board.ColumnSummary(2).last, 5);
    EXPECT_EQ(Cursor(), (Square{2, 6}));
    EXPECT_EQ(Current(), (Square{2, 6}));
    EXPECT_FALSE(form->Display().CursorHidden);
    ExpectConsistentBoard();
}

TEST_F(BoardEditingTest, TypingSkipsOverALetterAndWrapsToTheStartOfTheRow) {
    ClickSquare(5, 0);
    TypeOnBoard("S");
    ClickSquare(4, 0);
    TypeOnBoard("A");
    EXPECT_EQ(Cursor(), (Square{6, 0}));

    ClickSquare(14, 0);
    TypeOnBoard("T");
    EXPECT_EQ(Cursor(), (Square{0, 0}));
    EXPECT_EQ(Current(), (Square{0, 0}));
    EXPECT_EQ(RowLetters(0), "....AS........T");
}

TEST_F(BoardEditingTest, TheLastLetterOfAFullRowMovesOnWithoutArrow) {
    ClickSquare(0, 5);
    TypeOnBoard("ABCDEFGHIJKLMN");
    EXPECT_EQ(Cursor(), (Square{14, 5}));
    TypeOnBoard("O");
    EXPECT_EQ(RowLetters(5), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(Cursor(), NoSquare);
    EXPECT_EQ(Current(), (Square{0, 5}));
    ExpectConsistentBoard();
}

TEST_F(BoardEditingTest, SpaceAndEscapeEraseAndStepOnWhileOtherKeysAreIgnored) {
    ClickSquare(3, 3);
    TypeOnBoard("CAT");
    KeyOnBoard(Qt::Key_Left);  // onto T
    EXPECT_EQ(Cursor(), NoSquare);
    EXPECT_TRUE(form->Display().CursorHidden);

    for (int key : {Qt::Key_Backspace, Qt::Key_Delete})
        KeyOnBoard(key);
    TypeOnBoard("1-");
    QTest::sendKeyEvent(QTest::Click, form->StringGrid1, Qt::Key_Eacute, QString::fromUtf8("é"),
                        Qt::NoModifier);
    EXPECT_EQ(RowLetters(3), "...CAT.........");
    EXPECT_EQ(Current(), (Square{5, 3}));

    TypeOnBoard(" ");
    EXPECT_EQ(RowLetters(3), "...CA..........");
    EXPECT_EQ(Current(), (Square{6, 3}));
    EXPECT_EQ(Cursor(), NoSquare);

    KeyOnBoard(Qt::Key_Left);
    KeyOnBoard(Qt::Key_Left);
    KeyOnBoard(Qt::Key_Escape);
    EXPECT_EQ(RowLetters(3), "...C...........");
    EXPECT_EQ(Current(), (Square{5, 3}));
    EXPECT_EQ(state->board.BoardLetterCount(), 1);

    TypeOnBoard(" ");  // erasing an empty square only steps on
    EXPECT_EQ(Current(), (Square{6, 3}));
    ExpectConsistentBoard();
}

TEST_F(BoardEditingTest, AClickTogglesATileBetweenBlankAndOrdinaryAndClearsTheCacheNearIt) {
    ClickSquare(7, 7);
    TypeOnBoard("J");
    state->board.CacheAt(8, 7)[1][0] = 1;  // the empty square after the tile
    ClickSquare(7, 7);
    EXPECT_EQ(state->board.TileValue(7, 7), 0);
    EXPECT_EQ(state->board.CacheAt(8, 7)[1][0], 0);
    EXPECT_EQ(Cursor(), NoSquare);
    ClickSquare(7, 7);
    EXPECT_EQ(state->board.TileValue(7, 7), 8);

    // A letter worth nothing in the list in force stays at 0 either way.
    state->board.SelectLetterValues(WordListIndex::Zingarelli);
    ClickSquare(7, 7);
    ClickSquare(7, 7);
    EXPECT_EQ(state->board.TileValue(7, 7), 0);
    EXPECT_EQ(state->board.BoardLetterCount(), 1);
}

TEST_F(BoardEditingTest, ALetterTypedOnABlankStaysABlank) {
    ClickSquare(7, 7);
    TypeOnBoard("A");
    ClickSquare(7, 7);  // blank, and the current square
    TypeOnBoard("C");
    EXPECT_EQ(state->board.Letter(7, 7), 'C');
    EXPECT_EQ(state->board.TileValue(7, 7), 0);
    ClickSquare(7, 7);
    EXPECT_EQ(state->board.TileValue(7, 7), 3);
    TypeOnBoard("S");  // an ordinary tile takes its new letter's value
    EXPECT_EQ(state->board.TileValue(7, 7), 1);
    EXPECT_EQ(state->board.BoardLetterCount(), 1);
}

TEST_F(BoardEditingTest, DoubleClicks) {
    DoubleClickSquare(4, 4);  // an empty square without the cursor
    EXPECT_EQ(Cursor(), (Square{4, 4}));
    EXPECT_EQ(Direction(), TypingDirection::Vertical);
    EXPECT_FALSE(form->Display().CursorHidden);

    ClickSquare(9, 9);
    TypeOnBoard("A");
    const TypingDirection before = Direction();
    DoubleClickSquare(9, 9);  // three toggles of the tile, one of the direction
    EXPECT_EQ(state->board.TileValue(9, 9), 0);
    EXPECT_NE(Direction(), before);
}

struct ArrowCase {
    const char* name;
    bool startVertical;
    Qt::Key key;
    Square expected;
    TypingDirection direction;
};

class ArrowKeyTest : public BoardEditingTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowKeyTest, MovesOrTurnsTheCursor) {
    const ArrowCase& c = GetParam();
    ClickSquare(0, 0);
    if (c.startVertical) ClickSquare(0, 0);
    KeyOnBoard(c.key);
    EXPECT_EQ(Current(), c.expected);
    EXPECT_EQ(Cursor(), c.expected);
    EXPECT_EQ(Direction(), c.direction);
    EXPECT_FALSE(form->Display().CursorHidden);
}

constexpr auto H = TypingDirection::Horizontal;
constexpr auto V = TypingDirection::Vertical;

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowKeyTest,
    ::testing::Values(ArrowCase{"DownTurnsAHorizontalCursor", false, Qt::Key_Down, {0, 0}, V},
                      ArrowCase{"DownMovesAVerticalCursor", true, Qt::Key_Down, {0, 1}, V},
                      ArrowCase{"RightTurnsAVerticalCursor", true, Qt::Key_Right, {0, 0}, H},
                      ArrowCase{"RightMovesAHorizontalCursor", false, Qt::Key_Right, {1, 0}, H},
                      ArrowCase{"UpWrapsToTheLastRow", false, Qt::Key_Up, {0, 14}, H},
                      ArrowCase{"LeftWrapsToTheLastColumn", true, Qt::Key_Left, {14, 0}, V}),
    [](const ::testing::TestParamInfo<ArrowCase>& param) { return std::string(param.param.name); });

TEST_F(BoardEditingTest, AnArrowOntoALetterShowsNoCursor) {
    ClickSquare(5, 5);
    TypeOnBoard("A");
    KeyOnBoard(Qt::Key_Left);
    EXPECT_EQ(Current(), (Square{5, 5}));
    EXPECT_EQ(Cursor(), NoSquare);
    EXPECT_TRUE(form->Display().CursorHidden);
    TypeOnBoard("B");  // the hidden arrow stays hidden on the next square
    EXPECT_EQ(Cursor(), (Square{6, 5}));
    EXPECT_TRUE(form->Display().CursorHidden);
}

TEST_F(BoardEditingTest, LeavingTheBoardRemovesTheCursorAndTurnsItBackToHorizontal) {
    ClickSquare(2, 2);
    ClickSquare(2, 2);
    ASSERT_EQ(Direction(), TypingDirection::Vertical);
    QTest::keyClick(form->StringGrid1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ListBox1);
    EXPECT_EQ(Cursor(), NoSquare);
    EXPECT_EQ(Direction(), TypingDirection::Horizontal);

    ClickSquare(4, 4);
    QTest::mouseClick(form->Edit2, Qt::LeftButton);
    EXPECT_EQ(Cursor(), NoSquare);
}

TEST_F(BoardEditingTest, EnterOnTheBoardRemovesTheArrowAndSearches) {
    TypeRack("at");
    EXPECT_EQ(form->Edit2->text(), "AT");
    ClickSquare(6, 6);
    ClickSquare(6, 6);
    PressEnter(form->StringGrid1);
    EXPECT_EQ(Cursor(), NoSquare);
    EXPECT_EQ(Direction(), TypingDirection::Horizontal);
    EXPECT_FALSE(ResultLines().empty());
    EXPECT_EQ(state->board.BoardLetterCount(), 0);
}

}  // namespace
}  // namespace zelor::test
