// The unseen-tiles window: opened from the board window's menu, it follows
// typing, the rack, placing, erasing, a new game and the list switch, warns of
// counts below zero, speaks both languages and follows the board window's zoom.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolTip>

#include "engine/TileSets.h"
#include "gui/unseen/UnseenTilesWindow.h"
#include "tests/gui/board/BoardWindowFixture.h"

namespace zelor::test {
namespace {

class UnseenTilesWindowTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        InstallImages();
        InstallList("Zelor.sp", SmallList());
        InstallList("Zelor.fr", SmallList());
        Open();
        unseen = std::make_unique<UnseenTilesWindow>(*state);
        windows.unseen = unseen.get();
        ConnectWindows(windows);
        form->UnseenTiles1->trigger();
    }

    // The shown count of a letter ('?' for the blank).
    int Count(char letter) const {
        const int index = letter == '?' ? UnseenTilesWindow::BlankIndex : letter - 'A';
        return unseen->Counts[static_cast<std::size_t>(index)]->text().toInt();
    }

    // The counts of the set, less those given.
    void ExpectSetLess(const TileCounts& set, const std::string& gone) {
        TileCounts expected = set;
        for (const char letter : gone) {
            (letter == '?' ? expected.blanks : expected.letters[letter - 'A']) -= 1;
        }
        for (int i = 0; i < 26; ++i) {
            EXPECT_EQ(Count(static_cast<char>('A' + i)), expected.letters[i])
                << static_cast<char>('A' + i);
        }
        EXPECT_EQ(Count('?'), expected.blanks);
        EXPECT_TRUE(unseen->Total->text().endsWith(QString::number(expected.Total())));
    }

    std::unique_ptr<UnseenTilesWindow> unseen;
};

TEST_F(UnseenTilesWindowTest, CountsFollowTypingTheRackPlacingErasingANewGameAndUndo) {
    const TileCounts english = *TileSetOf(WordListIndex::Sowpods);
    EXPECT_TRUE(unseen->isVisible());
    ExpectSetLess(english, "");
    ClickSquare(6, 7);
    TypeOnBoard("CAT");
    ExpectSetLess(english, "CAT");
    TypeRack("s?");
    ExpectSetLess(english, "CATS?");
    // A blank on the board counts as a blank, not as its letter.
    ClickSquare(6, 7);
    ExpectSetLess(english, "?ATS?");
    form->ListBox1->addItem("  10  MOTS  4H");
    const QRect rect = form->ListBox1->visualItemRect(form->ListBox1->item(0));
    QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, {}, rect.center());
    ExpectSetLess(english, "?ATS?");  // a preview is not a placement
    QTest::mouseDClick(form->ListBox1->viewport(), Qt::LeftButton, {}, rect.center());
    ExpectSetLess(english, "?ATS?MOTS");
    ClickSquare(3, 10);
    TypeOnBoard(" ");
    ExpectSetLess(english, "?ATS?MOT");
    // Undo and redo lay the whole board again (the click made the S a blank).
    form->UndoBoard();
    ExpectSetLess(english, "?ATS?MOT?");
    form->RedoBoard();
    ExpectSetLess(english, "?ATS?MOT");
    form->NewGame();
    ExpectSetLess(english, "");
}

TEST_F(UnseenTilesWindowTest, MoreTilesThanTheSetHoldsShowAWarning) {
    EXPECT_FALSE(unseen->Warning->isVisible());
    TypeRack("zz");
    EXPECT_EQ(Count('Z'), -1);
    EXPECT_TRUE(unseen->Warning->isVisible());
    EXPECT_TRUE(unseen->Counts['Z' - 'A']->styleSheet().contains("red"));
    TypeRack("z");
    EXPECT_EQ(Count('Z'), 0);
    EXPECT_FALSE(unseen->Warning->isVisible());
}

TEST_F(UnseenTilesWindowTest, TheListSwitchChangesTheSetAndTheLanguageTheTexts) {
    ClickSquare(0, 0);
    TypeOnBoard("E");
    form->ODS1->trigger();
    ExpectSetLess(*TileSetOf(WordListIndex::Ods), "E");
    EXPECT_EQ(unseen->windowTitle(), "Unseen tiles");
    EXPECT_EQ(unseen->Names[UnseenTilesWindow::BlankIndex]->text(), "Blank");
    form->French1->trigger();
    EXPECT_EQ(unseen->windowTitle(), "Lettres restantes");
    EXPECT_EQ(unseen->Names[UnseenTilesWindow::BlankIndex]->text(), "Joker");
    EXPECT_TRUE(unseen->Total->text().startsWith("Ni sur la grille"));
}

TEST_F(UnseenTilesWindowTest, TheWindowAndTheTooltipsFollowTheBoardWindowsZoom) {
    const qreal ownSize = unseen->font().pointSizeF();
    const qreal ownTip = QToolTip::font().pointSizeF();
    form->ZoomIn1->trigger();  // 125 %
    form->ZoomIn1->trigger();  // 150 %
    EXPECT_DOUBLE_EQ(unseen->font().pointSizeF(), ownSize * 1.5);
    EXPECT_DOUBLE_EQ(QToolTip::font().pointSizeF(), ownTip * 1.5);
    form->ZoomReset1->trigger();
    EXPECT_DOUBLE_EQ(unseen->font().pointSizeF(), ownSize);
    EXPECT_DOUBLE_EQ(QToolTip::font().pointSizeF(), ownTip);
}

}  // namespace
}  // namespace zelor::test
