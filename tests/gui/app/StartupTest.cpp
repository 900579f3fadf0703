// The program as a whole: the five windows created in order from the stored
// settings, the preferences window driving the language of all three bilingual
// windows, the settings stored when the board window closes, and the end of the run.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <fstream>

#include "gui/about/AboutWindow.h"
#include "gui/app/WindowSet.h"
#include "gui/board/BoardWindow.h"
#include "gui/crosscheck/CrossCheckWindow.h"
#include "gui/manual/ManualWindow.h"
#include "gui/preferences/PreferencesWindow.h"
#include "gui/shared/PlatformServices.h"
#include "settings/ProgramState.h"
#include "tests/common/ScopedEnvironment.h"
#include "tests/gui/common/InstalledFiles.h"
#include "tests/gui/common/ModalAnswer.h"
#include "tests/gui/common/TestFolders.h"

namespace zelor {
namespace {

class Startup : public ::testing::Test {
  protected:
    void SetUp() override {
        test::InstallAssets(folders.home());
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(test::InstallWordList(folders.home(), static_cast<WordListIndex>(i),
                                              "CAT DOG ZEBRA QUIZ"));
        }
    }
    void StoreSettings(std::string_view content) {
        std::filesystem::create_directories(folders.settingsFile().parent_path());
        std::ofstream(folders.settingsFile()) << content;
    }
    // What the next start would read.
    ProgramState Stored() {
        ProgramState next(folders.home());
        platform::ReadSettings(next);
        return next;
    }
    std::array<bool, 4> ListChecks(const TForm3& board) {
        return {board.ODS1->isChecked(), board.SOWPODS1->isChecked(), board.TWL981->isChecked(),
                board.ZINGARELLI1->isChecked()};
    }

    test::TestFolders folders;
    test::ModalAnswer answer;
};

TEST_F(Startup, FirstStartIsEnglishWithSowpodsAndThirtyResults) {
    ProgramState state(folders.home());
    ProgramWindows windows(state);
    const WindowSet& set = windows.set();
    EXPECT_TRUE(answer.seen().empty());
    EXPECT_EQ(state.words.index, WordListIndex::Sowpods);
    EXPECT_TRUE(state.words.IsLoaded());
    EXPECT_EQ(state.LanguageFlag, 1);
    EXPECT_EQ(state.request.KeepCount, 30);
    EXPECT_EQ(ListChecks(*set.board), (std::array{false, true, false, false}));
    EXPECT_TRUE(set.board->English1->isChecked());
    EXPECT_EQ(set.preferences->DefaultListText(), "SOWPODS");
    EXPECT_EQ(set.preferences->ComboBox2->currentText(), "English");
    EXPECT_EQ(set.preferences->ComboBox3->currentText(), "30");
    // Created hidden, with their captions.
    const std::pair<QWidget*, QString> windowsAndCaptions[] = {
        {set.board, "LE ZELOR ..... !"},
        {set.manual, "Motabule Manuel"},
        {set.tests, QString::fromUtf8("Fen\u00eatre de tests")},
        {set.about, "LE ZELOR ... ! - About ..."},
        {set.preferences, "LE ZELOR ... ! - Preferences"},
    };
    for (const auto& [window, caption] : windowsAndCaptions) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), caption);
    }
}

TEST_F(Startup, StoredListIsLoadedBeforeThePreferencesWindowShowsIt) {
    StoreSettings("[General]\ndict=2\nlang=0\nmots=10\n");
    ProgramState state(folders.home());
    ProgramWindows windows(state);
    EXPECT_EQ(state.words.index, WordListIndex::Twl98);
    EXPECT_TRUE(state.words.IsLoaded());
    EXPECT_EQ(ListChecks(*windows.set().board), (std::array{false, false, true, false}));
    EXPECT_EQ(windows.set().preferences->DefaultListText(), "TWL98");
    EXPECT_EQ(windows.set().preferences->ComboBox2->currentText(), "Francais");
    EXPECT_EQ(windows.set().preferences->ComboBox3->currentText(), "10");
    EXPECT_EQ(windows.set().board->Button1->text(), "Arret");
    EXPECT_EQ(windows.set().about->windowTitle(), "LE ZELOR ... ! - A propos de ...");
}

TEST_F(Startup, OutOfRangeValuesAreIgnored) {
    StoreSettings("[General]\ndict=7\nlang=3\nmots=20\n");
    ProgramState state(folders.home());
    ProgramWindows windows(state);
    EXPECT_EQ(state.words.index, WordListIndex::Sowpods);
    EXPECT_EQ(state.LanguageFlag, 1);
    EXPECT_EQ(state.request.KeepCount, 30);
    EXPECT_EQ(windows.set().preferences->ComboBox3->currentText(), "30");
}

TEST_F(Startup, NoListStoredLoadsNone) {
    StoreSettings("[General]\ndict=4\n");
    ProgramState state(folders.home());
    ProgramWindows windows(state);
    EXPECT_FALSE(state.words.IsLoaded());
    EXPECT_EQ(ListChecks(*windows.set().board), (std::array{false, false, false, false}));
    EXPECT_EQ(windows.set().preferences->DefaultListText(), "<None>");
}

TEST_F(Startup, LanguageBoxSwitchesAllThreeWindows) {
    StoreSettings("[General]\nlang=0\n");
    ProgramState state(folders.home());
    ProgramWindows windows(state);
    const WindowSet& set = windows.set();
    set.preferences->ComboBox2->setEditText("Anglais");
    set.preferences->ComboBox2Exit();
    EXPECT_EQ(state.LanguageFlag, 1);
    EXPECT_EQ(set.board->Button1->text(), "Stop");
    EXPECT_TRUE(set.board->English1->isChecked());
    EXPECT_EQ(set.about->windowTitle(), "LE ZELOR ... ! - About ...");
    EXPECT_EQ(set.about->Label2->text(), "November 2005 .");
    EXPECT_EQ(set.preferences->Label1->text(), "Default dictionary  :");
    EXPECT_EQ(set.preferences->ComboBox2->currentText(), "English");

    set.preferences->ComboBox2->setEditText("French");
    set.preferences->ComboBox2Exit();
    EXPECT_EQ(state.LanguageFlag, 0);
    EXPECT_EQ(set.board->Button1->text(), "Arret");
    EXPECT_TRUE(set.board->French1->isChecked());
    EXPECT_EQ(set.about->Label2->text(), "Novembre 2005 .");
    EXPECT_EQ(set.preferences->ComboBox2->currentText(), "Francais");
}

struct ClosingCase {
    const char* name;
    QString defaultListText;   // typed into the preferences window's box
    WordListIndex switchedTo;  // the list chosen from the menu during the run
    WordListIndex stored;
};

TEST_F(Startup, ClosingTheBoardStoresThePreferences) {
    const ClosingCase cases[] = {
        {"menu switch is not stored", "SOWPODS", WordListIndex::Zingarelli, WordListIndex::Sowpods},
        {"list chosen in the box", "ODS", WordListIndex::Sowpods, WordListIndex::Ods},
        {"no list", "<Aucun>", WordListIndex::Sowpods, WordListIndex::None},
        {"unknown text keeps the list in use", "ZORG", WordListIndex::Zingarelli,
         WordListIndex::Zingarelli},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folders.settingsFile());
        ProgramState state(folders.home());
        ProgramWindows windows(state);
        const WindowSet& set = windows.set();
        set.board->SwitchWordList(c.switchedTo);
        set.preferences->ComboBox1->setEditText(c.defaultListText);
        set.preferences->ComboBox3->setEditText("50");
        set.preferences->ComboBox3Exit();
        set.preferences->ComboBox2->setEditText("French");
        set.preferences->ComboBox2Exit();
        set.board->show();
        set.board->close();

        const ProgramState next = Stored();
        EXPECT_EQ(next.words.index, c.stored);
        EXPECT_EQ(next.LanguageFlag, 0);
        EXPECT_EQ(next.request.KeepCount, 50);
    }
}

TEST_F(Startup, MissingImagesAreReportedAndEveryWindowIsCreated) {
    for (const char* name : {"fond.bmp", "fond1.bmp"})
        std::filesystem::remove(folders.home() / name);
    ProgramState state(folders.home());
    ProgramWindows windows(state);
    QStringList reported;
    for (const auto& box : answer.seen()) {
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        reported << box.text;
    }
    // Board (its sequence ends at fond.bmp), manual window, About window.
    ASSERT_EQ(reported.size(), 3);
    EXPECT_TRUE(reported[0].contains("fond.bmp"));
    EXPECT_TRUE(reported[1].contains("fond1.bmp"));
    EXPECT_TRUE(reported[2].contains("fond.bmp"));
    EXPECT_NE(windows.set().preferences, nullptr);
    // The About window keeps its design texts.
    EXPECT_EQ(windows.set().about->windowTitle(),
              QString::fromUtf8("LE ZELOR ... ! - \u00c0 propos de ..."));
}

TEST_F(Startup, OnlyClosingTheBoardEndsTheRun) {
    ProgramState state(folders.home());
    ProgramWindows windows(state);
    const WindowSet& set = windows.set();
    EndRunWhenClosed(*set.board);
    bool ranOnAfterOtherWindowsClosed = false;
    QTimer::singleShot(0, [&] {
        set.board->show();
        set.about->show();
        set.about->close();
        set.tests->show();
        set.tests->close();
    });
    QTimer::singleShot(50, [&] {
        ranOnAfterOtherWindowsClosed = true;
        EXPECT_TRUE(set.about->isHidden());
        set.board->close();
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });  // never reached when sound
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(ranOnAfterOtherWindowsClosed);
    EXPECT_EQ(Stored().words.index, WordListIndex::Sowpods);  // the close stored the settings
    EXPECT_TRUE(std::filesystem::exists(folders.settingsFile()));
}

struct QuitCase {
    const char* name;
    std::optional<std::string> asked;  // ZELOR_QUIT_AFTER_START
    bool sowpodsInstalled;
    std::string printed;
};

// The start-up check of an installation reports what the board window shows
// and ends the run as a close by the user does (the settings are stored).
TEST_F(Startup, QuitAfterStartReportsTheLoadedListAndClosesTheBoard) {
    const QuitCase cases[] = {
        {"asked", "1", true, "loaded: SOWPODS\n"},
        {"not asked", std::nullopt, true, ""},
        {"another value", "yes", true, ""},
        {"asked, list missing", "1", false, "loaded: none\n"},
    };
    for (const QuitCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.sowpodsInstalled) std::filesystem::remove(folders.home() / "Zelor.sp");
        std::filesystem::remove(folders.settingsFile());
        test::ScopedEnvironment environment;
        environment.Set("ZELOR_QUIT_AFTER_START", c.asked);
        ProgramState state(folders.home());
        ProgramWindows windows(state);
        TForm3& board = *windows.set().board;
        EndRunWhenClosed(board);
        board.show();
        ::testing::internal::CaptureStdout();
        QuitAfterStartWhenAsked(board, state);
        QTimer::singleShot(500, &board, [&board] { board.close(); });  // when not asked
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_TRUE(std::filesystem::exists(folders.settingsFile()));
    }
}

}  // namespace
}  // namespace zelor
