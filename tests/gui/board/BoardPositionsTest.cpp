// Positions as a whole in the board window: the position menu and its keys,
// the clipboard both ways, files opened, saved and dropped, the undo history
// after each kind of change, stepping through a game record, and refused input.
#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <fstream>
#include <functional>

#include "gui/shared/SquareGrid.h"
#include "position/BoardText.h"
#include "position/TextFile.h"
#include "tests/gui/board/BoardWindowFixture.h"
#include "tests/gui/common/ModalAnswer.h"

namespace zelor::test {
namespace {

// Row H (index 7) holds CAT from the centre, blank A.
constexpr const char* CatCgp = "15/15/15/15/15/15/15/7CaT5/15/15/15/15/15/15/15 SST/ 0/0 0";

// Two plays and a pass; the second play runs through the first one's T.
constexpr const char* SmallRecord =
    "#character-encoding UTF-8\r\n"
    "#player1 ann Ann\r\n"
    "#player2 bob Bob\r\n"
    ">ann: ACTSXYZ 8H CAT +10 10\r\n"
    "#note The only opening.\r\n"
    ">bob: AMOSTUV J8 .OMS +12 12\r\n"
    ">ann: SXYZEEE - +0 10\r\n"
    "#rack2 ATUVEIR\r\n";

class BoardPositionsTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        InstallImages();
        InstallList("Zelor.sp", SmallList());
        Open();
    }

    QAction* Action(const char* name) const { return form->findChild<QAction*>(name); }
    Squares Board() const { return SquaresOfBoard(state->board); }
    static void Keys(QWidget* widget, QKeySequence::StandardKey key) {
        QTest::keySequence(widget, QKeySequence::keyBindings(key).front());
    }
    static void Keys(QWidget* widget, const char* key) {
        QTest::keySequence(widget, QKeySequence(key));
    }

    std::filesystem::path WriteFile(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = folders.home() / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    static QString Path(const std::filesystem::path& file) {
        return QString::fromStdString(file.string());
    }
    static Squares SquaresOf(const std::string& text) {
        return ReadPositionText(text).value->position.squares;
    }

    // The letter count, the grid texts and a fresh laying of the squares agree.
    void ExpectBoardShows(const Squares& squares) const {
        EXPECT_EQ(WriteBoardText(Board()), WriteBoardText(squares));
        int letters = 0;
        for (int c = 0; c < BoardSize; ++c) {
            for (int r = 0; r < BoardSize; ++r) {
                const char mark = squares[r * BoardSize + c];
                letters += mark == '.' ? 0 : 1;
                EXPECT_EQ(form->StringGrid1->Text(c, r),
                          mark == '.' ? QString() : QString(QChar(mark).toUpper()));
            }
        }
        EXPECT_EQ(state->board.BoardLetterCount(), letters);
    }

    // The window active again once a modal window has gone, as the user's
    // window manager makes it.
    void Reactivate() {
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void PasteText(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Keys(form->StringGrid1, QKeySequence::Paste);
    }
};

TEST_F(BoardPositionsTest, TheMenuFollowsOptionsAndHelpWithStandardKeysAndTheLanguage) {
    // Options, Help, then the position menu (the view menu follows it).
    const QList<QAction*> menus = form->menuBar()->actions();
    ASSERT_GE(menus.size(), 3);
    EXPECT_EQ(menus[2]->objectName(), "PositionMenu");
    EXPECT_EQ(menus[2]->text(), "&Position");
    const std::pair<const char*, QKeySequence::StandardKey> standard[] = {
        {"OpenPosition", QKeySequence::Open}, {"SaveCgp", QKeySequence::Save},
        {"CopyPosition", QKeySequence::Copy}, {"PastePosition", QKeySequence::Paste},
        {"UndoBoard", QKeySequence::Undo},    {"RedoBoard", QKeySequence::Redo},
    };
    for (const auto& [name, key] : standard) {
        SCOPED_TRACE(name);
        ASSERT_NE(Action(name), nullptr);
        EXPECT_EQ(Action(name)->shortcuts(), QKeySequence::keyBindings(key));
    }
    // Where the platform has no key to save under another name, Ctrl+Shift+S.
    EXPECT_FALSE(Action("SaveBoardText")->shortcuts().isEmpty());
    {
        ModalAnswer answer;  // the file windows, cancelled
        Keys(form->StringGrid1, QKeySequence::Open);
        Reactivate();
        QTest::keySequence(form->StringGrid1, Action("SaveBoardText")->shortcut());
        ASSERT_EQ(answer.seen().size(), 2u);
        EXPECT_EQ(answer.seen()[1].className, "QFileDialog");
    }
    EXPECT_EQ(Action("NextMove")->shortcut(), QKeySequence("Ctrl+PgDown"));
    form->French1Click();
    EXPECT_EQ(Action("OpenPosition")->text(), "&Ouvrir une position ou une partie...");
    form->English1Click();
    EXPECT_EQ(Action("OpenPosition")->text(), "&Open a position or game...");
    EXPECT_FALSE(Action("UndoBoard")->isEnabled());
    EXPECT_FALSE(Action("NextMove")->isEnabled());
}

// Each kind of change is one step: undo gives back the board before it, redo
// the board after it, and the rack field follows when the change set it.
class UndoTest;
struct ChangeCase {
    const char* name;
    std::function<void(UndoTest&)> change;
};

class UndoTest : public BoardPositionsTest, public ::testing::WithParamInterface<ChangeCase> {
  public:
    using BoardPositionsTest::ClickSquare;
    using BoardPositionsTest::DoubleClickSquare;
    using BoardPositionsTest::form;
    using BoardPositionsTest::PasteText;
    using BoardPositionsTest::Reactivate;
    using BoardPositionsTest::TypeOnBoard;
};

TEST_P(UndoTest, UndoAndRedoBringBackTheBoard) {
    PasteText(CatCgp);
    const Squares before = Board();
    const QString rackBefore = form->Edit2->text();
    GetParam().change(*this);
    const Squares after = Board();
    const QString rackAfter = form->Edit2->text();
    ASSERT_NE(WriteBoardText(after), WriteBoardText(before));

    Keys(form->StringGrid1, QKeySequence::Undo);
    ExpectBoardShows(before);
    EXPECT_EQ(form->Edit2->text(), rackBefore);
    Keys(form->StringGrid1, QKeySequence::Redo);
    ExpectBoardShows(after);
    EXPECT_EQ(form->Edit2->text(), rackAfter);
}

const ChangeCase Changes[] = {
    ChangeCase{"LetterTyped",
               [](UndoTest& t) {
                   t.ClickSquare(0, 0);
                   t.TypeOnBoard("s");
               }},
    ChangeCase{"SquareErased",
               [](UndoTest& t) {
                   t.ClickSquare(6, 7);
                   QTest::keyClick(t.form->StringGrid1, Qt::Key_Right);
                   QTest::keyClick(t.form->StringGrid1, Qt::Key_Space);
               }},
    ChangeCase{"BlankToggled", [](UndoTest& t) { t.ClickSquare(8, 7); }},
    // Three toggles, one step.
    ChangeCase{"TileDoubleClicked",
               [](UndoTest& t) {
                   const int steps = t.form->UndoHistory().count();
                   t.DoubleClickSquare(8, 7);
                   EXPECT_EQ(t.form->UndoHistory().count(), steps + 1);
               }},
    ChangeCase{"ResultPlaced",
               [](UndoTest& t) {
                   t.form->RunSearch();
                   ASSERT_GT(t.form->ListBox1->count(), 0);
                   t.form->ListBox1->setCurrentRow(0);
                   t.form->ListBox1DblClick();
               }},
    ChangeCase{"NewGame",
               [](UndoTest& t) {
                   {
                       ModalAnswer answer(QMessageBox::Ok);
                       t.form->Nouvellepartie1->trigger();
                   }
                   t.Reactivate();
               }},
    ChangeCase{
        "PositionPasted",
        [](UndoTest& t) { t.PasteText("15/15/15/15/15/15/15/6MOTS5/15/15/15/15/15/15/15 EE/"); }},
    ChangeCase{"ReplacedFromOutside", [](UndoTest& t) {
                   Squares squares = EmptySquares();
                   squares[0] = 'Q';
                   t.form->ReplacePosition(squares, "AB", "picture");
               }}};

std::string CaseName(const ::testing::TestParamInfo<ChangeCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(EachChange, UndoTest, ::testing::ValuesIn(Changes), CaseName);

TEST_F(BoardPositionsTest, UndoAfterANewGameBringsTheWholePositionBack) {
    PasteText(CatCgp);
    EXPECT_EQ(form->Edit2->text(), "SST");
    ModalAnswer answer(QMessageBox::Ok);
    form->Nouvellepartie1->trigger();
    EXPECT_EQ(state->board.BoardLetterCount(), 0);
    form->UndoBoard();
    ExpectBoardShows(SquaresOf(CatCgp));
    EXPECT_EQ(state->board.TileValue(8, 7), 0);  // the blank is a blank again
    EXPECT_EQ(form->Edit2->text(), "SST");
}

TEST_F(BoardPositionsTest, KeysInTheRackFieldAndTheResultsActOnThemFirst) {
    PasteText(CatCgp);
    // Plain text pastes into the field, and Ctrl+Z there is the field's own.
    QGuiApplication::clipboard()->setText("xyz");
    form->Edit2->setFocus();
    form->Edit2->selectAll();
    Keys(form->Edit2, QKeySequence::Paste);
    EXPECT_EQ(form->Edit2->text().toStdString(), "XYZ");
    const int steps = form->UndoHistory().index();
    Keys(form->Edit2, QKeySequence::Undo);
    EXPECT_EQ(form->UndoHistory().index(), steps);
    ExpectBoardShows(SquaresOf(CatCgp));
    // A selection copies text; with none, the position is copied.
    form->Edit2->selectAll();
    Keys(form->Edit2, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "XYZ");
    form->Edit2->deselect();
    Keys(form->Edit2, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "15/15/15/15/15/15/15/7CaT5/15/15/15/15/15/15/15 XYZ/ 0/0 0");
    // The results list copies its line.
    form->Edit2->setText("SST");
    form->RunSearch();
    ASSERT_GT(form->ListBox1->count(), 0);
    form->ListBox1->setFocus();
    form->ListBox1->setCurrentRow(0);
    Keys(form->ListBox1, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), form->ListBox1->item(0)->text());
    // A whole position on the clipboard is pasted as a position.
    form->Edit2->setFocus();
    QGuiApplication::clipboard()->setText("15/15/15/15/15/15/15/7AT6/15/15/15/15/15/15/15");
    Keys(form->Edit2, QKeySequence::Paste);
    EXPECT_EQ(RowLetters(7), ".......AT......");
    // Letters typed on the board still go there.
    ClickSquare(0, 0);
    TypeOnBoard("ta");
    EXPECT_EQ(RowLetters(0), "TA.............");
}

TEST_F(BoardPositionsTest, CopyWritesTheBoardAndTheRackAsOneCgpLine) {
    ClickSquare(7, 7);
    TypeOnBoard("cat");
    ClickSquare(8, 7);  // the A becomes a blank
    TypeRack("sst");
    Keys(form->StringGrid1, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), std::string(CatCgp));

    // A board text pastes as well; one line alone is refused, with the line named.
    Squares mots = EmptySquares();
    std::copy_n("MOTs", 4, mots.begin() + 7 * BoardSize + 6);
    PasteText(QString::fromStdString(WriteBoardText(mots)));
    ExpectBoardShows(mots);
    ModalAnswer answer;
    PasteText("...............\n");
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].title, "Position");
    EXPECT_TRUE(answer.seen()[0].text.startsWith("The clipboard does not hold a position"));
    ExpectBoardShows(mots);
}

TEST_F(BoardPositionsTest, RefusedInputLeavesTheBoardAndNamesTheFault) {
    PasteText(CatCgp);
    const Squares before = Board();
    const int steps = form->UndoHistory().count();
    const std::string wideRow = std::string(16, '.') + "\n";
    std::string board;
    for (int row = 0; row < BoardSize; ++row)
        board += row == 3 ? wideRow : std::string(15, '.') + "\n";
    const struct {
        const char* name;
        std::string text;
        const char* named;
    } refused[] = {
        {"wide.txt", board, "line 4"},
        {"bad.cgp", "15/15/15/15/15/15/15/7C#T5/15/15/15/15/15/15/15", "#"},
        {"off.gcg", "#player1 a A\n#player2 b B\n>a: ABCDEFG 8N CAT +10 10\n", "line 3"},
        {"big.txt", std::string(MaxPositionTextBytes + 1, '.'), "too large"},
    };
    form->English1Click();
    for (const auto& input : refused) {
        SCOPED_TRACE(input.name);
        ModalAnswer answer;
        EXPECT_FALSE(form->OpenPositionFile(Path(WriteFile(input.name, input.text))));
        ASSERT_EQ(answer.seen().size(), 1u);
        EXPECT_TRUE(answer.seen()[0].text.startsWith("The file "));
        EXPECT_TRUE(answer.seen()[0].text.contains(input.named))
            << answer.seen()[0].text.toStdString();
        ExpectBoardShows(before);
        EXPECT_EQ(form->UndoHistory().count(), steps);
    }
}

TEST_F(BoardPositionsTest, SavedFilesReadBackAndAFailedSaveLeavesNoFile) {
    PasteText(CatCgp);
    const std::filesystem::path cgp = folders.home() / "game.cgp";
    const std::filesystem::path text = folders.home() / "game.txt";
    EXPECT_TRUE(form->SavePositionFile(Path(cgp), PositionFormat::Cgp));
    EXPECT_TRUE(form->SavePositionFile(Path(text), PositionFormat::BoardText));
    EXPECT_EQ(*ReadTextFile(cgp, 1000).value, std::string(CatCgp) + "\n");
    EXPECT_EQ(*ReadTextFile(text, 1000).value, WriteBoardText(SquaresOf(CatCgp)));

    ModalAnswer answer;
    const std::filesystem::path nowhere = folders.home() / "missing" / "x.cgp";
    EXPECT_FALSE(form->SavePositionFile(Path(nowhere), PositionFormat::Cgp));
    EXPECT_EQ(answer.seen().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(BoardPositionsTest, ADroppedFileIsOpenedInPlaceOfTheResults) {
    PasteText(CatCgp);
    form->RunSearch();
    ASSERT_GT(form->ListBox1->count(), 0);
    const std::filesystem::path file =
        WriteFile("dropped.cgp", "15/15/15/15/15/15/15/6MOTS5/15/15/15/15/15/15/15 AT/");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Path(file))});
    const QPoint centre = form->StringGrid1->geometry().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    EXPECT_EQ(RowLetters(7), "......MOTS.....");
    EXPECT_EQ(form->Edit2->text().toStdString(), "AT");
    EXPECT_EQ(form->ListBox1->count(), 0);
    // Undone, the whole position changes back: the results found on it go too.
    form->RunSearch();
    ASSERT_GT(form->ListBox1->count(), 0);
    form->UndoBoard();
    ExpectBoardShows(SquaresOf(CatCgp));
    EXPECT_EQ(form->ListBox1->count(), 0);
}

TEST_F(BoardPositionsTest, AGameRecordIsSteppedMoveByMove) {
    form->French1Click();
    EXPECT_TRUE(form->OpenPositionFile(Path(WriteFile("small.gcg", SmallRecord))));
    // It opens at its end, with the rack left by the game.
    EXPECT_EQ(RowLetters(7), ".......CAT.....");
    EXPECT_EQ(form->Edit2->text(), "ATUVEIR");
    EXPECT_TRUE(form->RecordLine()->isVisible());
    EXPECT_EQ(form->RecordLine()->text(), "Fin de la partie (3 coups)");
    EXPECT_EQ(form->centralWidget()->height(), 392);

    Keys(form->StringGrid1, "Ctrl+Shift+PgUp");
    ExpectBoardShows(EmptySquares());
    EXPECT_EQ(form->Edit2->text(), "ACTSXYZ");
    EXPECT_EQ(form->RecordLine()->text(), "Coup 1/3 : ann a joue 8H CAT (+10)");
    EXPECT_EQ(form->RecordLine()->toolTip(), "The only opening.");

    Keys(form->Edit2, "Ctrl+PgDown");
    EXPECT_EQ(form->Edit2->text(), "AMOSTUV");
    EXPECT_EQ(RowLetters(7), ".......CAT.....");
    form->English1Click();
    EXPECT_EQ(form->RecordLine()->text(), "Move 2/3: bob played J8 .OMS (+12)");
    Keys(form->StringGrid1, "Ctrl+PgDown");
    EXPECT_EQ(RowLetters(8), ".........O.....");
    EXPECT_EQ(form->RecordLine()->text(), "Move 3/3: ann played - (0)");

    // A step is undone like any change, the line with it.
    Keys(form->StringGrid1, QKeySequence::Undo);
    EXPECT_EQ(form->RecordLine()->text(), "Move 2/3: bob played J8 .OMS (+12)");
    EXPECT_EQ(RowLetters(8), "...............");

    // Another position closes the record and the window has its size again.
    PasteText(CatCgp);
    EXPECT_FALSE(form->RecordLine()->isVisible());
    EXPECT_FALSE(Action("NextMove")->isEnabled());
    EXPECT_EQ(form->centralWidget()->height(), 376);
}

}  // namespace
}  // namespace zelor::test
