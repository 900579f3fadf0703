// The board window's zoom: every step scales the whole window from its own
// size, the menu and the shortcuts move between the steps, and the zoom is kept
// in the settings.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <map>

#include "gui/board/BoardZoom.h"
#include "gui/shared/SquareGrid.h"
#include "settings/Settings.h"
#include "tests/gui/board/BoardWindowFixture.h"

namespace zelor::test {
namespace {

class BoardZoomTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        InstallImages();
        InstallList("Zelor.sp", SmallList());
    }

    // Every control of the client area by name, with its place.
    std::map<QString, QRect> Places() const {
        std::map<QString, QRect> places;
        for (QWidget* control :
             form->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            places[control->objectName()] = control->geometry();
        }
        return places;
    }

    QSettings Stored() const {
        return QSettings(QString::fromStdString(folders.settingsFile().string()),
                         QSettings::IniFormat);
    }
};

TEST_F(BoardZoomTest, EachStepScalesControlsSquaresFontsAndResultLines) {
    TForm3& window = Open();
    TypeRack("scat");
    PressEnter(window.Edit2);
    ASSERT_GT(window.ListBox1->count(), 0);
    const std::map<QString, QRect> own = Places();
    const QSize ownWindow = window.size();
    const int letterPixels = window.StringGrid1->font().pixelSize();
    for (std::size_t i = 0; i < ZoomSteps.size(); ++i) {
        const int percent = ZoomSteps[i];
        SCOPED_TRACE(percent);
        window.ZoomStep1[i]->trigger();
        EXPECT_EQ(window.Zoom(), percent);
        EXPECT_TRUE(window.ZoomStep1[i]->isChecked());
        EXPECT_EQ(window.centralWidget()->size(),
                  QSize(Scaled(269, percent), Scaled(376, percent)));
        for (const auto& [name, place] : Places()) {
            SCOPED_TRACE(name.toStdString());
            const QRect expected = Scaled(own.at(name), percent);
            EXPECT_EQ(place.topLeft(), expected.topLeft());
            EXPECT_EQ(place.height(), expected.height());
            // Labels sized to their text take the width of the text's font.
            if (qobject_cast<QLabel*>(window.findChild<QWidget*>(name)) == nullptr) {
                EXPECT_EQ(place.width(), expected.width());
            }
        }
        // Fifteen squares fill the board at every step.
        const SquarePitch squares = PitchAt(percent);
        EXPECT_EQ(squares.pitch * 15, window.StringGrid1->width());
        EXPECT_EQ(window.StringGrid1->CellRect(2, 3),
                  QRect(2 * squares.pitch, 3 * squares.pitch, squares.Cell(), squares.Cell()));
        EXPECT_EQ(window.StringGrid1->font().pixelSize(), Scaled(letterPixels, percent));
        EXPECT_EQ(window.ListBox1->visualItemRect(window.ListBox1->item(1)).top(),
                  Scaled(13, percent));
        // The grown window moves back onto the screen as far as it fits.
        const QRect screen = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        EXPECT_GE(frame.left(), screen.left());
        if (frame.width() <= screen.width()) {
            EXPECT_LE(frame.right(), screen.right());
        }
        // A press lands on the square drawn under it.
        ClickSquare(0, 0);
        const QPoint centre = window.StringGrid1->CellRect(9, 4).center();
        QTest::mouseClick(window.StringGrid1, Qt::LeftButton, {}, centre);
        EXPECT_EQ(window.StringGrid1->CurrentSquare(), (Square{9, 4}));
    }
    window.ZoomReset1->trigger();
    EXPECT_EQ(Places(), own);
    EXPECT_EQ(window.size(), ownWindow);
}

TEST_F(BoardZoomTest, ShortcutsStepThroughTheZoomsAndStopAtTheEnds) {
    TForm3& window = Open();
    const auto press = [&](QKeySequence keys) { QTest::keySequence(&window, keys); };
    press(QKeySequence::ZoomIn);
    EXPECT_EQ(window.Zoom(), 125);
    press(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    EXPECT_EQ(window.Zoom(), 150);
    press(QKeySequence::ZoomOut);
    EXPECT_EQ(window.Zoom(), 125);
    for (int i = 0; i < 6; ++i)
        window.ZoomIn1->trigger();
    EXPECT_EQ(window.Zoom(), 300);
    EXPECT_FALSE(window.ZoomIn1->isEnabled());
    press(QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(window.Zoom(), 100);
    EXPECT_FALSE(window.ZoomOut1->isEnabled());
    EXPECT_EQ(window.centralWidget()->size(), QSize(269, 376));
}

TEST_F(BoardZoomTest, TheViewMenuComesAfterTheOthersInBothLanguages) {
    TForm3& window = Open();
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_EQ(menus.back(), window.View1->menuAction());
    EXPECT_EQ(window.View1->title(), "View");
    window.French1->trigger();
    EXPECT_EQ(window.View1->title(), "Affichage");
    EXPECT_EQ(window.UnseenTiles1->text(), "Lettres restantes...");
}

TEST_F(BoardZoomTest, TheStoredZoomIsReadAndAnAbsurdOneGivesTheOwnSize) {
    struct Case {
        const char* stored;  // nullptr: no value
        int zoom;
    };
    const Case cases[] = {{"200", 200},
                          {"125", 125},
                          {nullptr, 100},
                          {"120", 100},
                          {"-5", 100},
                          {"zoom", 100},
                          {"99999999999999999999", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        std::filesystem::remove(folders.settingsFile());
        if (c.stored != nullptr) Stored().setValue("zoom", c.stored);
        TForm3& window = Open();
        EXPECT_EQ(window.Zoom(), c.zoom);
        EXPECT_EQ(window.StringGrid1->geometry(), Scaled(QRect(23, 21, 240, 240), c.zoom));
        form.reset();
    }
}

TEST_F(BoardZoomTest, ClosingStoresTheZoomOnlyAwayFromTheOwnSize) {
    TForm3& window = Open();
    window.ZoomStep1[3]->trigger();
    window.close();
    EXPECT_EQ(Stored().value("zoom").toInt(), 200);
    window.ZoomReset1->trigger();
    window.show();
    window.close();
    EXPECT_FALSE(Stored().contains("zoom"));
    EXPECT_EQ(Stored().value("mots").toInt(), 30);
}

}  // namespace
}  // namespace zelor::test
