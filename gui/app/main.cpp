// Program entry: the application titled "ZoRized", the five windows created in
// order, the board window shown; the run ends when the board window closes,
// which stores the settings.
#include <QApplication>

#include "gui/app/WindowSet.h"
#include "gui/board/BoardWindow.h"
#include "platform/InstallFolder.h"
#include "settings/ProgramState.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(zelor::ApplicationTitle);

    zelor::ProgramState state(zelor::InstallFolder());
    zelor::ProgramWindows windows(state);
    TForm3& board = *windows.set().board;
    zelor::EndRunWhenClosed(board);
    board.show();
    return QApplication::exec();
}
