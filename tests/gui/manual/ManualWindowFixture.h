// The manual window as the board window shows it: both windows on one state,
// a small SOWPODS list in a temporary installation folder, the manual window
// shown and active, the board window hidden.
#pragma once

#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

#include "gui/app/WindowSet.h"
#include "gui/board/BoardWindow.h"
#include "gui/manual/ManualWindow.h"
#include "settings/ProgramState.h"
#include "tests/gui/common/TestFolders.h"
#include "tests/gui/manual/WindowTestSupport.h"

namespace zelor::test {

class ManualWindowFixture : public ::testing::Test {
  protected:
    ManualWindowFixture() : state(folders.home()) {
        WriteImages(folders.home());
        WriteFile(folders.home() / "Zelor.sp",
                  CompiledListBytes({"AB", "NIE", "CHAT", "ZYTHUMS", "ABCDEFGHIJKLMNO"}));
        state.words.index = WordListIndex::Sowpods;
        board = std::make_unique<TForm3>(state);
        windows.board = board.get();
        form = std::make_unique<TForm1>(state);
        windows.manual = form.get();
        ConnectWindows(windows);
        EXPECT_TRUE(state.words.IsLoaded());
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Types the text into the verification field and presses Enter.
    void Verify(const QString& typed) {
        form->Edit1->setFocus();
        form->Edit1->clear();
        QTest::keyClicks(form->Edit1, typed);
        QTest::keyClick(form->Edit1, Qt::Key_Return);
    }

    // A search for the rack in the board window.
    void SearchInBoardWindow(const QString& rack) {
        board->Edit2->setText(rack);
        board->RunSearch();
    }

    TestFolders folders;
    ProgramState state;
    WindowSet windows;
    std::unique_ptr<TForm3> board;
    std::unique_ptr<TForm1> form;
};

}  // namespace zelor::test
