// Takes a picture of the board window with a small position on it: a few tiles,
// a blank, the cursor arrow and a search's results. Run by tools/screenshot.sh
// under a virtual display; the picture is written to the file named by the
// first argument, and the window stays open for the seconds of the second one
// (so that the whole screen can be taken as well). A third argument, a zoom in
// percent, shows the window at that zoom with the best line selected: its
// tiles previewed on the board and its score breakdown under the window.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <cstdlib>
#include <iostream>

#include "gui/board/BoardWindow.h"
#include "gui/shared/SquareGrid.h"
#include "tests/gui/board/BoardWindowFixture.h"
#include "tests/gui/common/TestFolders.h"

namespace {

void Click(TForm3& window, int column, int row) {
    const QPoint centre = zelor::test::SquareCentre(column, row);
    zelor::test::MovePointer(window.StringGrid1, centre);
    QTest::mouseClick(window.StringGrid1, Qt::LeftButton, {}, centre);
}

// CAT across row H, SCAT down column 8 with its S a blank, the rack "AT" searched,
// then the arrow waiting on G11.
void PlayPosition(TForm3& window) {
    Click(window, 6, 7);
    QTest::keyClicks(window.StringGrid1, "CAT");
    Click(window, 7, 4);
    Click(window, 7, 4);
    QTest::keyClicks(window.StringGrid1, "SCA");
    Click(window, 7, 4);
    QTest::keyClicks(window.Edit2, "at");
    QTest::keyClick(window.Edit2, Qt::Key_Return);
    Click(window, 10, 6);
}

void SelectBestLine(TForm3& window) {
    window.ListBox1->setFocus();
    const QRect line = window.ListBox1->visualItemRect(window.ListBox1->item(0));
    QTest::mouseClick(window.ListBox1->viewport(), Qt::LeftButton, {}, line.center());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: board_screenshot PICTURE.png [SECONDS [ZOOM]]\n";
        return 2;
    }
    zelor::test::TestFolders folders;
    const std::filesystem::path assets = ZELOR_ASSETS_DIR;
    for (const char* name : {"fond.bmp", "bois.bmp", "jaune.bmp", "droite.bmp", "bas.bmp"}) {
        std::filesystem::copy_file(assets / name, folders.home() / name);
    }
    zelor::test::WriteWordList(folders.home() / "Zelor.sp", zelor::test::SmallList());

    zelor::ProgramState state(folders.home());
    TForm3 window(state);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    PlayPosition(window);
    if (argc == 4) {
        window.SetZoom(std::atoi(argv[3]));
        SelectBestLine(window);
    }
    QTest::qWait(200);
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    if (argc >= 3) QTest::qWait(1000 * std::atoi(argv[2]));
    return 0;
}
