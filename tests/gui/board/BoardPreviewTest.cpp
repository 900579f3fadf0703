// The selected results line previewed on the board, and how its score is made:
// the preview shows the line's new tiles without writing them and goes with the
// selection, on Escape and before every change of the board.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>

#include <functional>

#include "engine/ResultLine.h"
#include "engine/ScoreBreakdown.h"
#include "gui/shared/SquareGrid.h"
#include "position/Position.h"
#include "settings/ScoreBreakdownText.h"
#include "tests/gui/board/BoardWindowFixture.h"
#include "tests/gui/common/ModalAnswer.h"

namespace zelor::test {
namespace {

class BoardPreviewTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        InstallImages();
        InstallList("Zelor.sp", Words());
        InstallList("Zelor.fr", Words());
    }

    static std::vector<std::string> Words() {
        std::vector<std::string> words = SmallList();
        words.insert(words.end(), {"STARLET", "STARLETS", "TAS", "TE", "ET", "LA", "AL"});
        return words;
    }

    // CAT across row H from column 7 (unless the board is to stay empty), then
    // the rack searched.
    void Search(const QString& rack, bool withCat = true) {
        if (withCat) {
            ClickSquare(6, 7);
            TypeOnBoard("CAT");
        }
        TypeRack(rack);
        PressEnter(form->Edit2);
        ASSERT_GT(form->ListBox1->count(), 1);
    }

    void Select(int row) {
        const QRect rect = form->ListBox1->visualItemRect(form->ListBox1->item(row));
        QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, {}, rect.center());
    }

    std::string Selected() const {
        return form->ListBox1->selectedItems().front()->text().toStdString();
    }
};

TEST_F(BoardPreviewTest, ASelectedLineShowsItsNewTilesWithoutWritingThem) {
    TForm3& window = Open();
    Search("st");
    const QImage before = BoardPicture();
    const BoardState board = state->board;
    Select(0);
    const std::vector<PreviewTile>& tiles = window.Preview().Tiles();
    ASSERT_FALSE(tiles.empty());
    EXPECT_EQ(SquaresOfBoard(state->board), SquaresOfBoard(board));
    for (const PreviewTile& tile : tiles) {
        EXPECT_FALSE(state->board.HasLetter(tile.square.column, tile.square.row));
        const QPoint centre =
            window.StringGrid1->CellRect(tile.square.column, tile.square.row).topLeft() +
            QPoint(1, 1);
        EXPECT_NE(BoardPicture().pixel(centre), before.pixel(centre));
    }
    // The arrow keys move the selection and the preview with it.
    QTest::keyClick(window.ListBox1, Qt::Key_Down);
    BoardPreview expected;
    expected.Show(state->board, Selected());
    ASSERT_EQ(window.Preview().Tiles().size(), expected.Tiles().size());
    EXPECT_EQ(window.Preview().Tiles().front().square, expected.Tiles().front().square);
}

TEST_F(BoardPreviewTest, BlanksOfTheLineShowAsBlanks) {
    TForm3& window = Open();
    window.ListBox1->addItem("  20  ACTS  A1  3");
    Select(0);
    ASSERT_EQ(window.Preview().Tiles().size(), 4u);
    for (const PreviewTile& tile : window.Preview().Tiles())
        EXPECT_EQ(tile.blank, tile.square.column == 2) << tile.letter;
    EXPECT_EQ(window.Preview().TileAt(2, 0)->letter, 'T');
}

TEST_F(BoardPreviewTest, ThePreviewGoesWithTheSelectionEscapeAndEveryBoardChange) {
    const std::vector<std::pair<const char*, std::function<void(TForm3&)>>> events{
        {"selection cleared", [](TForm3& w) { w.ListBox1->clearSelection(); }},
        {"Escape in the list", [](TForm3& w) { QTest::keyClick(w.ListBox1, Qt::Key_Escape); }},
        {"typing",
         [this](TForm3&) {
             ClickSquare(0, 0);
             TypeOnBoard("A");
         }},
        // Moving onto the C with the arrows changes nothing; the space erases it.
        {"erasing",
         [this](TForm3& w) {
             ClickSquare(6, 8);
             KeyOnBoard(Qt::Key_Up);
             ASSERT_FALSE(w.Preview().Empty());
             TypeOnBoard(" ");
         }},
        {"blank toggle", [this](TForm3&) { ClickSquare(7, 7); }},
        {"placing",
         [](TForm3& w) {
             const QRect rect = w.ListBox1->visualItemRect(w.ListBox1->currentItem());
             QTest::mouseDClick(w.ListBox1->viewport(), Qt::LeftButton, {}, rect.center());
         }},
        {"new game", [](TForm3& w) { w.NewGame(); }},
        {"list switch", [](TForm3& w) { w.ODS1->trigger(); }},
        {"new search", [this](TForm3& w) { PressEnter(w.Edit2); }},
    };
    for (const auto& [name, event] : events) {
        SCOPED_TRACE(name);
        TForm3& window = Open();
        Search("st");
        Select(0);
        ASSERT_FALSE(window.Preview().Empty());
        ASSERT_TRUE(window.BreakdownLine->isVisible());
        event(window);
        EXPECT_TRUE(window.Preview().Empty());
        EXPECT_FALSE(window.statusBar()->isVisible());
        form.reset();
    }
}

TEST_F(BoardPreviewTest, ABreakdownOfBlanksCrossWordsPremiumsAndTheBonusIsShown) {
    TForm3& window = Open();
    const QSize ownSize = window.size();
    struct Seen {
        bool blank = false, cross = false, premium = false, bonus = false;
    } seen;
    for (const auto& [rack, withCat] : {std::pair{"starle?", false}, {"st", true}, {"sa", true}}) {
        window.NewGame();
        Search(rack, withCat);
        for (int row = 0; row < window.ListBox1->count(); ++row) {
            Select(row);
            const std::string line = Selected();
            SCOPED_TRACE(line);
            const std::optional<ScoreBreakdown> breakdown = BreakDownScore(state->board, line);
            ASSERT_TRUE(breakdown.has_value());
            EXPECT_EQ(breakdown->Total(), std::stoi(line.substr(0, 4)));
            const QString text = QString::fromStdString(ScoreBreakdownText(*breakdown, 1));
            EXPECT_EQ(window.ListBox1->item(row)->toolTip(), text);
            EXPECT_EQ(window.BreakdownLine->text(), text);
            // A long breakdown wraps rather than widening the window.
            QCoreApplication::processEvents();
            EXPECT_EQ(window.width(), ownSize.width());
            const QLabel& shown = *window.BreakdownLine;
            EXPECT_GE(shown.height(), shown.heightForWidth(shown.width()));
            seen.blank = seen.blank || ParseResultLine(line)->blankIndexes[0] > 0;
            seen.cross = seen.cross || !breakdown->crossWords.empty();
            seen.premium = seen.premium || !breakdown->mainWord.premiums.empty();
            seen.bonus = seen.bonus || breakdown->bonus > 0;
        }
    }
    EXPECT_TRUE(seen.blank && seen.cross && seen.premium && seen.bonus);
    // Only the selected line has the tooltip; the language switch rewrites it.
    Select(0);
    Select(1);
    EXPECT_TRUE(window.ListBox1->item(0)->toolTip().isEmpty());
    window.French1->trigger();
    const QString french =
        QString::fromStdString(ScoreBreakdownText(*BreakDownScore(state->board, Selected()), 0));
    EXPECT_EQ(window.BreakdownLine->text(), french);
    EXPECT_EQ(window.ListBox1->item(1)->toolTip(), french);
    // The window comes back to its own size when the line goes.
    QTest::keyClick(window.ListBox1, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), ownSize);
}

}  // namespace
}  // namespace zelor::test
