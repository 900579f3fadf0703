// The About window and the test window.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <fstream>

#include "gui/about/AboutWindow.h"
#include "gui/crosscheck/CrossCheckWindow.h"
#include "gui/shared/PlatformServices.h"
#include "settings/ProgramState.h"
#include "tests/gui/common/InstalledFiles.h"
#include "tests/gui/common/ModalAnswer.h"
#include "tests/gui/common/TestFolders.h"

namespace zelor {
namespace {

class SmallWindows : public ::testing::Test {
  protected:
    test::TestFolders folders;
    test::ModalAnswer answer;
    ProgramState state{folders.home()};
};

TEST_F(SmallWindows, AboutTextsFollowTheLanguage) {
    test::InstallAssets(folders.home());
    state.LanguageFlag = 0;
    TForm4 about(state);
    EXPECT_TRUE(answer.seen().empty());
    EXPECT_FALSE(about.backdrop().isNull());
    EXPECT_EQ(about.windowTitle(), "LE ZELOR ... ! - A propos de ...");
    EXPECT_EQ(about.Label2->text(), "Novembre 2005 .");

    state.LanguageFlag = 1;
    about.AboutTexts();
    EXPECT_EQ(about.windowTitle(), "LE ZELOR ... ! - About ...");
    EXPECT_EQ(about.Label2->text(), "November 2005 .");
    // Texts that no language changes.
    EXPECT_EQ(about.Label1->text(), "Version : 1.2 ,");
    EXPECT_EQ(about.GroupBox1->title(), "LE ZELOR ... :");
    EXPECT_EQ(about.Button1->text(), "OK");
    EXPECT_EQ(about.size(), QSize(412, 200));
}

TEST_F(SmallWindows, AboutWithoutBackdropReportsAndKeepsDesignTexts) {
    state.LanguageFlag = 1;
    TForm4 about(state);
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(answer.seen()[0].text.contains("fond.bmp"));
    EXPECT_TRUE(about.backdrop().isNull());
    EXPECT_EQ(about.windowTitle(), QString::fromUtf8("LE ZELOR ... ! - \u00c0 propos de ..."));
    EXPECT_EQ(about.Label2->text(), "Novembre 2005 .");
}

TEST_F(SmallWindows, AboutOkEndsTheModalShowing) {
    test::InstallAssets(folders.home());
    TForm4 about(state);
    QTimer::singleShot(0, about.Button1, &QPushButton::click);
    about.exec();
    EXPECT_FALSE(about.isVisible());
}

TEST_F(SmallWindows, TestWindowLabelsItsGridAndTakesNoInput) {
    TForm2 tests(state);
    EXPECT_EQ(tests.windowTitle(), QString::fromUtf8("Fen\u00eatre de tests"));
    EXPECT_FALSE(tests.isEnabled());
    const QStringList headings{"Flag hor.", "Score hor.", "Flag vert.", "Score vert."};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(tests.StringGrid3->item(0, column)->text(), headings[column]);
    }
    ASSERT_EQ(tests.StringGrid2->rowCount(), 27);
    EXPECT_EQ(tests.StringGrid2->item(0, 0)->text(), "");
    EXPECT_EQ(tests.StringGrid2->item(1, 0)->text(), "A");
    EXPECT_EQ(tests.StringGrid2->item(26, 0)->text(), "Z");
    EXPECT_EQ(tests.StringGrid1->rowCount(), 27);
    EXPECT_EQ(tests.StringGrid1->columnCount(), 4);
    for (int row = 0; row < 27; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(tests.StringGrid1->item(row, column), nullptr);
        }
    }
    EXPECT_EQ(tests.Edit1->text(), "Edit1");
}

struct ProbeCase {
    const char* name;
    std::string bytes;  // content of dad.exe; empty: no file
    QString edit;       // Edit1 afterwards
    bool reported;
};

std::string BytesWithBAt(std::size_t size, std::initializer_list<std::size_t> positions) {
    std::string bytes(size, 'x');
    for (const std::size_t p : positions)
        bytes[p] = 'B';
    return bytes;
}

TEST_F(SmallWindows, FileProbeFindsTheFirstBInItsRange) {
    const ProbeCase cases[] = {
        {"B at 107", BytesWithBAt(200, {107}), "107", false},
        {"first of two", BytesWithBAt(200, {106, 108}), "106", false},
        {"range bounds", BytesWithBAt(200, {104, 109}), "109", false},
        {"no B in range", BytesWithBAt(200, {104, 110}), "Edit1", false},
        {"B then end of file", BytesWithBAt(108, {107}), "107", false},
        {"too short", BytesWithBAt(107, {}), "Edit1", true},
        {"no file", "", "Edit1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folders.home() / "dad.exe";
        std::filesystem::remove(file);
        if (!c.bytes.empty()) std::ofstream(file, std::ios::binary) << c.bytes;
        TForm2 tests(state);
        const std::size_t before = answer.seen().size();
        tests.Button1Click();
        EXPECT_EQ(tests.Edit1->text(), c.edit);
        EXPECT_EQ(answer.seen().size(), before + (c.reported ? 1 : 0));
        if (c.reported) {
            EXPECT_TRUE(answer.seen().back().text.contains("dad.exe"));
        }
    }
}

}  // namespace
}  // namespace zelor
