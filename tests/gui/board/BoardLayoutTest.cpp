// The board window as it opens: controls, menu, first-start state, the drawing
// of premium squares, tiles, cursor and rulers, the colour commands, and a
// missing image.
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "gui/shared/SquareGrid.h"
#include "tests/gui/board/BoardWindowFixture.h"
#include "tests/gui/common/ModalAnswer.h"

namespace zelor::test {
namespace {

struct Placement {
    const char* name;
    QRect geometry;
    bool visible;
};

// Position and size in the client area, and whether the control shows.
const Placement Controls[] = {
    {"StringGrid1", {23, 21, 240, 240}, true}, {"StringGrid2", {23, 5, 242, 15}, true},
    {"StringGrid3", {7, 21, 16, 239}, true},   {"ProgressBar1", {9, 267, 74, 20}, true},
    {"Label1", {90, 267, 98, 20}, true},       {"CheckBox1", {195, 270, 12, 13}, true},
    {"Label7", {212, 270, 49, 13}, true},      {"Label2", {233, 275, 5, 13}, false},
    {"ListBox1", {7, 293, 193, 48}, true},     {"Label3", {203, 295, 65, 15}, true},
    {"Label6", {214, 317, 41, 18}, true},      {"Edit2", {7, 349, 123, 21}, true},
    {"Label5", {133, 354, 35, 13}, true},      {"Button2", {185, 349, 41, 21}, true},
    {"Button1", {230, 349, 39, 21}, true},     {"Edit1", {68, 306, 124, 24}, false},
    {"Label4", {85, 311, 87, 13}, false},      {"ListBox2", {216, 316, 36, 22}, false},
};

class BoardLayoutTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        InstallImages();
        InstallList("Zelor.sp", SmallList());
    }

    QRgb PixelAt(const QImage& picture, int column, int row, QPoint offset = {1, 1}) const {
        return picture.pixel(column * 16 + offset.x(), row * 16 + offset.y());
    }
};

TEST_F(BoardLayoutTest, ControlsSitAtTheirPlacesInAFixedClientArea) {
    TForm3& window = Open();
    EXPECT_EQ(window.windowTitle(), "LE ZELOR ..... !");
    EXPECT_EQ(window.centralWidget()->size(), QSize(269, 376));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.pos(), QPoint(514, 11));
    for (const Placement& control : Controls) {
        SCOPED_TRACE(control.name);
        auto* widget = window.findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), window.centralWidget());
        // Labels that size themselves to their text may only grow to the right.
        const bool autoSized = QString(control.name) == "Label3" ||
                               QString(control.name) == "Label5" ||
                               QString(control.name) == "Label7";
        EXPECT_EQ(widget->pos(), control.geometry.topLeft());
        EXPECT_EQ(widget->height(), control.geometry.height());
        if (autoSized) {
            EXPECT_GE(widget->width(), control.geometry.width());
            EXPECT_LE(widget->geometry().right(), window.centralWidget()->width());
        } else {
            EXPECT_EQ(widget->width(), control.geometry.width());
        }
        EXPECT_EQ(widget->isVisible(), control.visible);
    }
    EXPECT_FALSE(window.StringGrid2->isEnabled());
    EXPECT_FALSE(window.Edit1->isEnabled());
    EXPECT_EQ(window.ProgressBar1->maximum(), 30);
    EXPECT_EQ(window.focusWidget(), window.Edit2);
    EXPECT_EQ(window.Label3->text(), "MAXIMUM");
}

TEST_F(BoardLayoutTest, TabOrderFollowsTheBoardThenTheResultsAndRack) {
    TForm3& window = Open();
    window.StringGrid1->setFocus();
    const std::vector<QWidget*> expected{window.ListBox1, window.Edit2, window.Button1,
                                         window.Button2, window.CheckBox1};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(BoardLayoutTest, MenuKeepsItsHiddenItemsHidden) {
    TForm3& window = Open();
    for (QAction* hidden : {window.Tests1, window.Manuel1, window.Jeu1,
                            window.Couleurs1->menuAction(), window.Pastilles1, window.WildCards1}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    }
    for (QAction* disabled :
         {window.Tests1, window.Manuel1, window.Jeu1, window.Couleurs1->menuAction()}) {
        EXPECT_FALSE(disabled->isEnabled()) << disabled->objectName().toStdString();
    }
    EXPECT_TRUE(window.Nouvellepartie1->isVisible());
    EXPECT_EQ(window.Dfaut1->text(), QString::fromUtf8("&Défaut"));
    EXPECT_EQ(window.Lettrestriples1->text(), "L&ettres triples");
}

TEST_F(BoardLayoutTest, FirstStartWithoutSettingsIsEnglishWithSowpodsAndThirtyResults) {
    TForm3& window = Open();
    EXPECT_EQ(state->LanguageFlag, 1);
    EXPECT_EQ(state->request.KeepCount, 30);
    EXPECT_EQ(state->words.index, WordListIndex::Sowpods);
    EXPECT_TRUE(state->words.IsLoaded());
    EXPECT_TRUE(window.SOWPODS1->isChecked());
    for (QAction* other : {window.ODS1, window.TWL981, window.ZINGARELLI1}) {
        EXPECT_FALSE(other->isChecked());
    }
    EXPECT_EQ(state->board.ActiveLetterValues(),
              LetterValueTables[static_cast<int>(WordListIndex::Sowpods)]);
    EXPECT_TRUE(window.English1->isChecked());
    EXPECT_FALSE(window.French1->isChecked());
    EXPECT_EQ(window.Label1->text(), "RESULTS :");
    EXPECT_EQ(window.Label5->text(), "SEARCH");
    EXPECT_EQ(window.Button2->text(), "CHECK");
    EXPECT_EQ(window.Button1->text(), "Stop");
    EXPECT_EQ(window.Nouvellepartie1->text(), "New Game");
    EXPECT_EQ(window.ListBox1->toolTip(), "Double-click on a word to put it on the grid");
    EXPECT_FALSE(window.Display().HasCursor());
    EXPECT_EQ(window.Display().Direction, TypingDirection::Horizontal);
}

TEST_F(BoardLayoutTest, AListThatCannotBeLoadedLeavesNoCheckMarkAndNoMessage) {
    std::filesystem::remove(folders.home() / "Zelor.sp");
    TForm3& window = Open();  // a message box here would block the test
    EXPECT_EQ(state->words.index, WordListIndex::Sowpods);
    EXPECT_FALSE(state->words.IsLoaded());
    for (QAction* item : {window.ODS1, window.SOWPODS1, window.TWL981, window.ZINGARELLI1}) {
        EXPECT_FALSE(item->isChecked());
    }
    EXPECT_EQ(state->board.ActiveLetterValues(), LetterValues{});
}

TEST_F(BoardLayoutTest, PremiumSquaresAndRulersHaveTheirColoursAndTexts) {
    TForm3& window = Open();
    const QImage board = BoardPicture();
    struct Case {
        int column, row;
        QColor colour;
    };
    const Case cases[] = {
        {0, 0, QColor(255, 0, 0)},     {7, 0, QColor(255, 0, 0)},     {7, 7, QColor(255, 192, 192)},
        {1, 1, QColor(255, 192, 192)}, {5, 1, QColor(51, 133, 255)},  {9, 5, QColor(51, 133, 255)},
        {3, 0, QColor(149, 191, 255)}, {6, 8, QColor(149, 191, 255)}, {1, 0, QColor(255, 255, 255)},
        {14, 14, QColor(255, 0, 0)},
    };
    for (const Case& square : cases) {
        EXPECT_EQ(QColor(PixelAt(board, square.column, square.row)), square.colour)
            << square.column << "," << square.row;
    }
    EXPECT_EQ(QColor(board.pixel(15, 3)), QColor(192, 192, 192));  // grid line

    const QImage columns = window.StringGrid2->grab().toImage();
    const QImage rows = window.StringGrid3->grab().toImage();
    EXPECT_EQ(QColor(columns.pixel(1, 1)), QColor(192, 220, 192));
    EXPECT_EQ(QColor(rows.pixel(1, 1)), QColor(166, 202, 240));
    for (int i = 0; i < BoardSize; ++i) {
        EXPECT_EQ(window.StringGrid2->Text(i, 0), QString::number(i + 1));
        EXPECT_EQ(window.StringGrid3->Text(0, i), QString(QChar('A' + i)));
    }
}

TEST_F(BoardLayoutTest, TilesAndTheCursorArrowAreDrawnWithTheirImages) {
    TForm3& window = Open();
    ClickSquare(7, 7);
    TypeOnBoard("AB");
    ClickSquare(7, 7);  // A becomes a blank
    ClickSquare(4, 2);  // the arrow, to the right
    const QImage board = BoardPicture();
    const QImage wood(ZELOR_ASSETS_DIR "/bois.bmp");
    const QImage yellow(ZELOR_ASSETS_DIR "/jaune.bmp");
    const QImage right(ZELOR_ASSETS_DIR "/droite.bmp");
    const QImage down(ZELOR_ASSETS_DIR "/bas.bmp");
    EXPECT_EQ(PixelAt(board, 8, 7), wood.pixel(1, 1));
    EXPECT_EQ(PixelAt(board, 7, 7), yellow.pixel(1, 1));
    EXPECT_EQ(PixelAt(board, 4, 2, {7, 7}), right.pixel(7, 7));
    ClickSquare(4, 2);  // turned down
    EXPECT_EQ(PixelAt(BoardPicture(), 4, 2, {7, 7}), down.pixel(7, 7));
    EXPECT_EQ(window.StringGrid1->Text(8, 7), "B");

    window.NewGame();
    EXPECT_EQ(QColor(PixelAt(BoardPicture(), 4, 2, {7, 7})), QColor(Qt::white));
}

TEST_F(BoardLayoutTest, AMissingImageIsReportedAndTheImagesAfterItAreNotLoaded) {
    std::filesystem::remove(folders.home() / "jaune.bmp");
    ModalAnswer answer;
    TForm3& window = Open();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(answer.seen()[0].text.contains("jaune.bmp"));

    ClickSquare(7, 7);
    TypeOnBoard("AB");
    ClickSquare(7, 7);  // a blank: its image is missing
    ClickSquare(2, 2);  // the arrow image was not loaded either
    const QImage board = BoardPicture();
    const QImage wood(ZELOR_ASSETS_DIR "/bois.bmp");
    EXPECT_EQ(PixelAt(board, 8, 7), wood.pixel(1, 1));
    EXPECT_EQ(QColor(PixelAt(board, 7, 7)), QColor(Qt::white));
    EXPECT_EQ(QColor(PixelAt(board, 2, 2, {7, 7})), QColor(Qt::white));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(BoardLayoutTest, ColourCommandsChangeOneColourAndDefaultRestoresAll) {
    TForm3& window = Open();
    {
        ModalAnswer cancel;  // rejects the colour dialog
        window.Motstriples1Click();
        ASSERT_EQ(cancel.seen().size(), 1u);
        EXPECT_EQ(cancel.seen()[0].className, "QColorDialog");
    }
    EXPECT_EQ(window.Colours(), BoardColours{});

    QTimer::singleShot(10, [] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentColor(), QColor(Qt::black));
        dialog->setCurrentColor(QColor(0, 128, 0));
        dialog->accept();
    });
    window.Motstriples1Click();
    EXPECT_EQ(window.Colours().TripleWordColour, QColor(0, 128, 0));
    EXPECT_EQ(QColor(PixelAt(BoardPicture(), 0, 0)), QColor(0, 128, 0));

    window.Dfaut1Click();
    EXPECT_EQ(window.Colours(), BoardColours{});
    EXPECT_EQ(QColor(PixelAt(BoardPicture(), 0, 0)), QColor(255, 0, 0));
}

}  // namespace
}  // namespace zelor::test
