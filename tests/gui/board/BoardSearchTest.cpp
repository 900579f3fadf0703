// Searching from the board window, the results list, placing a result, the
// verification button, the stop button, and what the window refuses while a
// search runs.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "gui/shared/SquareGrid.h"
#include "position/BoardText.h"
#include "settings/MessageCatalogue.h"
#include "tests/gui/board/BoardWindowFixture.h"
#include "tests/gui/common/ModalAnswer.h"

namespace zelor::test {
namespace {

class BoardSearchTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        InstallImages();
        InstallList("Zelor.sp", SmallList());
    }

    // One letter typed on the board.
    void PutLetter(int column, int row, const QString& letter) {
        ClickSquare(column, row);
        TypeOnBoard(letter);
    }

    void SelectAndDoubleClick(int row) {
        const QRect rect = form->ListBox1->visualItemRect(form->ListBox1->item(row));
        QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(form->ListBox1->viewport(), Qt::LeftButton, {}, rect.center());
    }

    void Place(const QString& line) {
        form->ListBox1->clear();
        form->ListBox1->addItem(line);
        SelectAndDoubleClick(0);
    }

    static int Score(const std::string& line) { return std::stoi(line.substr(0, 4)); }
};

TEST_F(BoardSearchTest, EnterInTheRackFieldListsTheBestLinesFirst) {
    TForm3& window = Open();
    TypeRack("scat");
    PressEnter(window.Edit2);
    const std::vector<std::string> lines = ResultLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end(),
                               [](const auto& a, const auto& b) { return Score(a) > Score(b); }));
    EXPECT_EQ(window.Label6->text(), QString::number(Score(lines.front())));
    EXPECT_EQ(window.Label1->text(), "RESULTS :");
    EXPECT_EQ(window.Edit2->text(), "SCAT");

    ASSERT_EQ(window.ListBox2->count(), static_cast<int>(lines.size()));
    EXPECT_EQ(window.ListBox2->item(0)->text().toStdString(), lines.back());
    int widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(
            widest,
            QFontMetrics(window.ListBox1->font()).horizontalAdvance(QString::fromStdString(line)));
    }
    EXPECT_EQ(window.ResultsScrollWidth(), widest);
}

TEST_F(BoardSearchTest, EveryTriggerRunsTheSearchAndEnterInTheListPlacesNothing) {
    TForm3& window = Open();
    TypeRack("CAT");
    const std::vector<std::pair<const char*, std::function<void()>>> triggers{
        {"search caption", [&] { QTest::mouseClick(window.Label5, Qt::LeftButton); }},
        {"7/8 box", [&] { PressEnter(window.CheckBox1); }},
        {"results list", [&] { PressEnter(window.ListBox1); }},
        {"board", [&] { PressEnter(window.StringGrid1); }},
    };
    for (const auto& [name, trigger] : triggers) {
        SCOPED_TRACE(name);
        window.ListBox1->clear();
        trigger();
        EXPECT_FALSE(ResultLines().empty());
    }
    window.ListBox1->setCurrentRow(0);
    PressEnter(window.ListBox1);
    EXPECT_EQ(state->board.BoardLetterCount(), 0);
}

TEST_F(BoardSearchTest, ARefusedRackKeepsThePreviousResults) {
    TForm3& window = Open();
    TypeRack("CAT");
    PressEnter(window.Edit2);
    const std::vector<std::string> before = ResultLines();
    const QString best = window.Label6->text();
    ModalAnswer answer;
    TypeRack("???");
    PressEnter(window.Edit2);
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text.toStdString(), MessageText(1, 1));
    EXPECT_EQ(ResultLines(), before);
    EXPECT_EQ(window.Label6->text(), best);
}

TEST_F(BoardSearchTest, WithoutAListTheSearchAndTheCheckShowMessageTwo) {
    std::filesystem::remove(folders.home() / "Zelor.sp");
    TForm3& window = Open();
    ModalAnswer answer;
    TypeRack("CAT");
    PressEnter(window.Edit2);
    QTest::mouseClick(window.Button2, Qt::LeftButton);
    ASSERT_EQ(answer.seen().size(), 2u);
    for (const SeenModal& box : answer.seen()) {
        EXPECT_EQ(box.text.toStdString(), MessageText(2, 1));
    }
    EXPECT_EQ(window.Button2->text(), "CHECK");
}

TEST_F(BoardSearchTest, PlacingHorizontalAndVerticalLinesWritesTheirLetters) {
    TForm3& window = Open();
    Place("  24  MOTS  H4");
    EXPECT_EQ(RowLetters(7), "...MOTS........");
    EXPECT_EQ(state->board.TileValue(4, 7), 1);
    EXPECT_EQ(window.StringGrid1->Text(6, 7), "S");
    Place("  24  MOTS  4H");
    for (int row = 7; row <= 10; ++row) {
        EXPECT_EQ(state->board.Letter(3, row), "MOTS"[row - 7]);
    }
    EXPECT_EQ(window.StringGrid1->Text(3, 10), "S");
    EXPECT_EQ(state->board.BoardLetterCount(), 7);  // the M is shared
    EXPECT_EQ(state->board.ColumnSummary(3).count, 4);
    EXPECT_FALSE(window.Display().HasCursor());
    EXPECT_EQ(ResultLines().size(), 1u);
}

TEST_F(BoardSearchTest, BlankIndexesMakeThoseTilesWorthNothing) {
    Open();
    struct Case {
        const char* line;
        int row;
        std::vector<int> values;
    };
    const Case cases[] = {
        {"  20  ACTS  A1  3", 0, {1, 3, 0, 1}},
        {"  12  SCAT  B1  1 4", 1, {0, 3, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Place(c.line);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(state->board.TileValue(i, c.row), c.values[i]);
    }
    // A blank already on the board keeps its 0 when a word runs through it.
    Place("  10  MOTS  4H  1");
    Place("  10  MOTS  H4");
    EXPECT_EQ(state->board.TileValue(3, 7), 0);
    EXPECT_EQ(state->board.TileValue(4, 7), 1);
}

TEST_F(BoardSearchTest, ADoubleClickWithoutSelectedLineDoesNothing) {
    TForm3& window = Open();
    QTest::mouseDClick(window.ListBox1->viewport(), Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(state->board.BoardLetterCount(), 0);
}

TEST_F(BoardSearchTest, TheCheckButtonAnswersUntilItLosesTheFocus) {
    TForm3& window = Open();
    struct Case {
        const char* rack;
        const char* english;
        const char* french;
    };
    const Case cases[] = {{"CAT", "GOOD", "BON"}, {"CAX", "NO", "NON"}, {"C?T", "NO", "NON"}};
    for (std::uint8_t flag : {1, 0}) {
        state->LanguageFlag = flag;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.rack);
            TypeRack(c.rack);
            QTest::mouseClick(window.Button2, Qt::LeftButton);
            EXPECT_EQ(window.Button2->text(), flag == 1 ? c.english : c.french);
        }
        QTest::mouseClick(window.Edit2, Qt::LeftButton);
        EXPECT_EQ(window.Button2->text(), flag == 1 ? "CHECK" : "VERIF");
    }
    TypeRack("C");  // too short: no verdict
    QTest::mouseClick(window.Button2, Qt::LeftButton);
    EXPECT_EQ(window.Button2->text(), "VERIF");
}

TEST_F(BoardSearchTest, EscapeInTheRackFieldEmptiesIt) {
    TForm3& window = Open();
    TypeRack("cats");
    QTest::keyClick(window.Edit2, Qt::Key_Escape);
    EXPECT_TRUE(window.Edit2->text().isEmpty());
}

// The line-by-line search hands events to the window after every word length of
// every line, so a stop lands at a known point; the fast engine may finish first.
TEST_F(BoardSearchTest, TheStopButtonEndsABoardSearchWithTheLinesFoundSoFar) {
    TForm3& window = Open();
    state->request.Engine = zelor::SearchEngine::Reference;
    PutLetter(7, 0, "A");
    TypeRack("T");
    PressEnter(window.Edit2);
    const std::vector<std::string> all = ResultLines();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(window.ProgressBar1->value(), 30);

    // The stop is pressed when the search first lets the window handle events:
    // after the two-letter words of row A.
    QTimer::singleShot(0, [&] { QTest::mouseClick(window.Button1, Qt::LeftButton); });
    PressEnter(window.Edit2);
    const std::vector<std::string> stopped = ResultLines();
    EXPECT_FALSE(stopped.empty());
    EXPECT_LT(stopped.size(), all.size());
    for (const std::string& line : stopped) {
        EXPECT_EQ(line.substr(line.rfind(' ') + 1, 1), "A") << line;  // horizontal, row A
    }
    EXPECT_LT(window.ProgressBar1->value(), 30);
    EXPECT_FALSE(window.SearchRunning());
}

TEST_F(BoardSearchTest, ClosingTheWindowDuringASearchStopsItAndStoresTheSettings) {
    TForm3& window = Open();
    state->request.Engine = zelor::SearchEngine::Reference;
    PutLetter(7, 0, "A");
    TypeRack("T");
    PressEnter(window.Edit2);
    const std::size_t all = ResultLines().size();

    QTimer::singleShot(0, [&] { window.close(); });
    PressEnter(window.Edit2);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.SearchRunning());
    EXPECT_LT(ResultLines().size(), all);
    EXPECT_TRUE(std::filesystem::exists(folders.settingsFile()));
}

// While a search runs, the board, the list, the word list and the commands that
// open windows are refused; the search ends normally and nothing has changed.
TEST_F(BoardSearchTest, EditsAndCommandsAreRefusedWhileASearchRuns) {
    TForm3& window = Open();
    InstallList("Zelor.fr", SmallList());
    PutLetter(7, 0, "A");
    const std::string letters = WriteBoardText(state->board);
    const auto values = state->board.TileValues();
    TypeRack("T");
    bool ranDuringSearch = false;
    QTimer::singleShot(0, [&] {
        ranDuringSearch = window.SearchRunning();
        ClickSquare(3, 3);
        TypeOnBoard("XY ");
        KeyOnBoard(Qt::Key_Down);
        ClickSquare(7, 0);
        DoubleClickSquare(7, 0);
        window.ODS1->trigger();
        window.Nouvellepartie1->trigger();
        window.Prfrences1->trigger();
        window.propos1->trigger();
        window.ListBox1DblClick();
        PressEnter(window.Edit2);
        QTest::mouseClick(window.Label5, Qt::LeftButton);
    });
    ModalAnswer answer;  // records any window the refused commands would open
    PressEnter(window.Edit2);
    EXPECT_TRUE(ranDuringSearch);
    EXPECT_TRUE(answer.seen().empty());
    EXPECT_EQ(WriteBoardText(state->board), letters);
    EXPECT_EQ(state->board.TileValues(), values);
    EXPECT_EQ(state->words.index, WordListIndex::Sowpods);
    EXPECT_TRUE(window.SOWPODS1->isChecked());
    EXPECT_FALSE(window.ODS1->isChecked());
    EXPECT_FALSE(ResultLines().empty());
    EXPECT_EQ(window.Label1->text(), "RESULTS :");
}

}  // namespace
}  // namespace zelor::test
