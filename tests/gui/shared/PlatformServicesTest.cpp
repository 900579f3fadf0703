// Staying on top, the numbered messages, the file error report and the help pages.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <fstream>

#include "gui/shared/PlatformServices.h"
#include "tests/gui/common/ModalAnswer.h"
#include "tests/gui/common/TestFolders.h"

namespace zelor {
namespace {

TEST(KeepOnTop, TwiceLeavesTheWindowVisibleWhereItWas) {
    QWidget window;
    window.setGeometry(120, 80, 200, 100);
    window.show();
    const QPoint where = window.pos();
    for (int call = 0; call < 2; ++call) {
        platform::KeepOnTop(&window);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(window.pos(), where);
    }
    EXPECT_FALSE(window.testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST(KeepOnTop, HiddenWindowStaysHidden) {
    QWidget window;
    platform::KeepOnTop(&window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(ShowMessageNumber, WarningBoxWithFrenchCaptionInBothLanguages) {
    test::ModalAnswer answer;
    platform::ShowMessageNumber(nullptr, 6, 1);
    platform::ShowMessageNumber(nullptr, 3, 0);
    platform::ShowMessageNumber(nullptr, 0, 1);
    platform::ShowMessageNumber(nullptr, 10, 0);
    ASSERT_EQ(answer.seen().size(), 4u);
    EXPECT_EQ(answer.seen()[0].text, "ODS dictionary not found or invalid ... !");
    EXPECT_EQ(answer.seen()[1].text, QString::fromUtf8("Il doit y avoir au moins une lettre de A "
                                                       "\u00e0 Z ... !"));
    EXPECT_EQ(answer.seen()[2].text, "");
    EXPECT_EQ(answer.seen()[3].text, "");
    for (const auto& box : answer.seen()) {
        EXPECT_EQ(box.title, "Avertissement");
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        EXPECT_EQ(box.buttons.size(), 1);
    }
}

class ImageFiles : public ::testing::Test {
  protected:
    test::TestFolders folders;
    test::ModalAnswer answer;
};

TEST_F(ImageFiles, ReadableImageLoadsWithoutReport) {
    QImage drawn(15, 15, QImage::Format_RGB32);
    drawn.fill(Qt::yellow);
    const auto file = folders.home() / "jaune.bmp";
    ASSERT_TRUE(drawn.save(platform::PathText(file), "BMP"));
    QImage image;
    EXPECT_TRUE(platform::LoadImageOrReport(nullptr, file, image));
    EXPECT_EQ(image.size(), QSize(15, 15));
    EXPECT_TRUE(answer.seen().empty());
}

TEST_F(ImageFiles, MissingOrDamagedImageIsReportedAndLeavesTheImage) {
    std::ofstream(folders.home() / "bois.bmp") << "BM this is no bitmap";
    for (const char* name : {"fond.bmp", "bois.bmp"}) {
        SCOPED_TRACE(name);
        QImage image(4, 4, QImage::Format_RGB32);
        const auto file = folders.home() / name;
        EXPECT_FALSE(platform::LoadImageOrReport(nullptr, file, image));
        EXPECT_EQ(image.size(), QSize(4, 4));
        ASSERT_FALSE(answer.seen().empty());
        const auto& report = answer.seen().back();
        EXPECT_EQ(report.icon, QMessageBox::Critical);
        EXPECT_TRUE(report.text.contains(platform::PathText(file))) << report.text.toStdString();
    }
    // A missing file is reported with the system's own text.
    EXPECT_TRUE(answer.seen().front().text.contains("No such file"));
}

TEST(OpenHelpFile, MissingPageFails) {
    test::TestFolders folders;
    EXPECT_FALSE(platform::OpenHelpFile(folders.home(), 0));
    EXPECT_FALSE(platform::OpenHelpFile(folders.home(), 1));
    // A folder under the page's name is no page either.
    std::filesystem::create_directories(folders.home() / "ste.html");
    EXPECT_FALSE(platform::OpenHelpFile(folders.home(), 1));
}

}  // namespace
}  // namespace zelor
