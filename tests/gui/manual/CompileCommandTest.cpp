#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include "gui/shared/PlatformServices.h"
#include "tests/gui/manual/ManualWindowFixture.h"

namespace zelor::test {
namespace {

// Five lines: a word of 4 capitals, one of 5 small letters, one of 2 capitals,
// a single capital and a run of 25 capitals. Only ZE and ABCD are words.
constexpr const char* FiveLines = "ABCD\nabcde\nZE\nQ\nABCDEFGHIJKLMNOPQRSTUVWXY\n";

QStringList ExpectedLines() {
    QStringList lines{QStringLiteral("2  1  4  69"), QStringLiteral("3  0  0  73"),
                      QStringLiteral("4  1  8  73")};
    for (int length = 5; length <= 15; ++length)
        lines << QStringLiteral("%1  0  0  81").arg(length);
    return lines;
}

QStringList Lines(const QListWidget& list) {
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines << list.item(row)->text();
    return lines;
}

class CompileCommand : public ManualWindowFixture {
  protected:
    CompileCommand() {
        WriteFile(input, FiveLines);
        QObject::connect(form->Edit1, &QLineEdit::textChanged,
                         [this](const QString& text) { progress << text; });
    }

    // Runs the command with the dialog answered by choosing `chosen`.
    void CompileChoosing(const std::filesystem::path& chosen) {
        answerer.fileDialogAnswer = [this, chosen](QFileDialog& dialog) {
            dialogTitle = dialog.windowTitle();
            dialogFilters = dialog.nameFilters();
            dialogFolder = dialog.directory().absolutePath();
            // What a user does: type the name into the dialog's name field, then open.
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(platform::PathText(chosen));
            static_cast<QDialog&>(dialog).accept();  // the file dialog's own accept
        };
        form->OdsMotabule->trigger();
    }

    std::filesystem::path input = folders.home() / "liste.txt";
    std::filesystem::path output = folders.home() / "zelor.bin";
    ModalAnswerer answerer;
    QStringList progress;  // the texts Edit1 showed, in order
    QString dialogTitle;
    QStringList dialogFilters;
    QString dialogFolder;
};

TEST_F(CompileCommand, WritesTheFileShowsEachLengthAndLeavesNoList) {
    CompileChoosing(input);

    EXPECT_EQ(dialogTitle, QStringLiteral("Recherche d'un fichier dictionnaire ..."));
    EXPECT_EQ(dialogFilters, QStringList({QStringLiteral("Fichiers texte (*.txt)")}));
    EXPECT_EQ(dialogFolder, platform::PathText(folders.home()));

    EXPECT_EQ(ReadFile(output), CompiledListBytes({"ZE", "ABCD"}));
    EXPECT_EQ(Lines(*form->ListBox1), ExpectedLines());
    QStringList expectedProgress;
    for (int length = 2; length <= 15; ++length)
        expectedProgress << QString::number(length);
    expectedProgress << QStringLiteral("FIN");
    EXPECT_EQ(progress, expectedProgress);
    EXPECT_EQ(form->Edit2->text(), platform::PathText(input));
    EXPECT_TRUE(answerer.messages.isEmpty());

    // The compiler used the list as its work buffer: no list until it is reloaded.
    EXPECT_FALSE(state.words.IsLoaded());
    SearchInBoardWindow(QStringLiteral("TACH"));
    EXPECT_EQ(answerer.messages, QStringList({CatalogueMessage(2, state.LanguageFlag)}));
    form->Manuel1Click();
    SearchInBoardWindow(QStringLiteral("TACH"));
    EXPECT_EQ(answerer.messages.size(), 1);
    EXPECT_GT(board->ListBox1->count(), 0);
}

TEST_F(CompileCommand, TheCompiledFileServesAsAList) {
    CompileChoosing(input);
    std::filesystem::rename(output, folders.home() / "Zelor.sp");
    form->Manuel1Click();
    form->Edit1->setText(QStringLiteral("ZE"));
    form->Button2Click();
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Le mot est bon"));
    form->Edit1->setText(QStringLiteral("CHAT"));
    form->Button2Click();
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Contestez ... !"));
}

TEST_F(CompileCommand, ACancelledDialogChangesNothing) {
    form->OdsMotabule->trigger();  // no answer given: the dialog is cancelled
    EXPECT_TRUE(state.words.IsLoaded());
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_TRUE(form->Edit2->text().isEmpty());
    EXPECT_EQ(form->ListBox1->count(), 0);
}

TEST_F(CompileCommand, AnOutputThatCannotBeWrittenIsReportedAndStillEmptiesTheList) {
    // A folder where the output should go: the finished file cannot take its place.
    std::filesystem::create_directories(output / "kept");
    CompileChoosing(input);

    ASSERT_EQ(answerer.messages.size(), 1);
    EXPECT_TRUE(answerer.messages.front().contains(QStringLiteral("zelor.bin")));
    EXPECT_TRUE(std::filesystem::is_directory(output / "kept"));
    EXPECT_EQ(progress.back(), QStringLiteral("FIN"));
    EXPECT_FALSE(state.words.IsLoaded());
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folders.home())) {
        if (entry.path().filename().string().find("zelor.bin") != std::string::npos) {
            left.push_back(entry.path().filename());
        }
    }
    EXPECT_EQ(left, std::vector<std::filesystem::path>{"zelor.bin"});
}

}  // namespace
}  // namespace zelor::test
