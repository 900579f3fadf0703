// Program entry: the application titled "ZoRized", the five windows created in
// order, the board window shown; the run ends when the board window closes,
// which stores the settings. Only --version and --help are read from the
// command line, and they are answered before any window exists.
#include <QApplication>

#include <iostream>

#include "gui/app/WindowSet.h"
#include "gui/board/BoardWindow.h"
#include "platform/InstallFolder.h"
#include "settings/ProgramInfo.h"
#include "settings/ProgramState.h"

int main(int argc, char** argv) {
    if (const auto status = zelor::AnswerInformationOption(argc, argv, std::cout)) return *status;
    QApplication application(argc, argv);
    QApplication::setApplicationName(zelor::ApplicationTitle);
    // Lets the desktop match the windows to the installed menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.zelor.Zelor"));

    zelor::ProgramState state(zelor::InstallFolders::FromEnvironment());
    zelor::ProgramWindows windows(state);
    TForm3& board = *windows.set().board;
    zelor::EndRunWhenClosed(board);
    board.show();
    zelor::QuitAfterStartWhenAsked(board, state);
    return QApplication::exec();
}
