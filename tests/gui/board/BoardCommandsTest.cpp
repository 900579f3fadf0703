// The board window's commands: word lists, new game, language, help, the
// hidden windows, and the settings stored at closing.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "gui/about/AboutWindow.h"
#include "gui/crosscheck/CrossCheckWindow.h"
#include "gui/manual/ManualWindow.h"
#include "gui/preferences/PreferencesWindow.h"
#include "gui/shared/SquareGrid.h"
#include "settings/MessageCatalogue.h"
#include "tests/gui/board/BoardWindowFixture.h"
#include "tests/gui/common/ModalAnswer.h"

namespace zelor::test {
namespace {

class BoardCommandsTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        InstallImages();
        InstallList("Zelor.sp", SmallList());
    }

    std::vector<bool> ListCheckMarks() const {
        std::vector<bool> marks;
        for (QAction* item : {form->ODS1, form->SOWPODS1, form->TWL981, form->ZINGARELLI1}) {
            marks.push_back(item->isChecked());
        }
        return marks;
    }

    // A game in progress: a tile, a rack, results.
    void PlaySomething() {
        ClickSquare(7, 7);
        TypeOnBoard("CAT");
        TypeRack("S");
        PressEnter(form->Edit2);
        ASSERT_FALSE(ResultLines().empty());
    }

    void CreateAboutAndPreferences() {
        about = std::make_unique<TForm4>(*state);
        preferences = std::make_unique<TForm5>(*state);
        windows.about = about.get();
        windows.preferences = preferences.get();
        ConnectWindows(windows);
    }

    QVariant StoredValue(const char* key) const {
        QSettings stored(QString::fromStdString(folders.settingsFile().string()),
                         QSettings::IniFormat);
        return stored.value(key);
    }

    std::unique_ptr<TForm4> about;
    std::unique_ptr<TForm5> preferences;
};

TEST_F(BoardCommandsTest, AFailedSwitchKeepsTheListInForce) {
    TForm3& window = Open();
    state->board.CacheAt(3, 3)[5][0] = 1;
    ModalAnswer answer;
    window.TWL981->trigger();
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text.toStdString(), MessageText(8, 1));
    EXPECT_EQ(state->words.index, WordListIndex::Sowpods);
    EXPECT_TRUE(state->words.IsLoaded());
    EXPECT_EQ(ListCheckMarks(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(state->board.ActiveLetterValues(), LetterValueTables[1]);
    EXPECT_EQ(state->board.CacheAt(3, 3)[5][0], 1);
    EXPECT_EQ(window.Label1->text(), "RESULTS :");
}

TEST_F(BoardCommandsTest, ASuccessfulSwitchLoadsTheListWithItsValuesAndClearsTheCache) {
    InstallList("Zelor.fr", {"MOTS", "KIWI"});
    TForm3& window = Open();
    ClickSquare(0, 0);
    TypeOnBoard("K");  // 5 points under SOWPODS
    state->board.CacheAt(3, 3)[5][0] = 1;
    window.ODS1->trigger();
    EXPECT_EQ(state->words.index, WordListIndex::Ods);
    EXPECT_EQ(ListCheckMarks(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(state->board.ActiveLetterValues(), LetterValueTables[0]);
    EXPECT_EQ(state->board.CacheAt(3, 3)[5][0], 0);
    EXPECT_EQ(state->board.TileValue(0, 0), 5);
    TypeOnBoard("K");  // 10 points under ODS
    EXPECT_EQ(state->board.TileValue(1, 0), 10);

    TypeRack("MOTS");
    QTest::mouseClick(window.Button2, Qt::LeftButton);
    EXPECT_EQ(window.Button2->text(), "GOOD");
}

TEST_F(BoardCommandsTest, ChoosingTheListInForceDoesNothing) {
    TForm3& window = Open();
    ModalAnswer answer;
    state->board.CacheAt(3, 3)[5][0] = 1;
    window.SOWPODS1->trigger();
    EXPECT_TRUE(answer.seen().empty());
    EXPECT_EQ(ListCheckMarks(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(state->board.CacheAt(3, 3)[5][0], 1);
}

TEST_F(BoardCommandsTest, ChoosingTheListThatFailedAtStartDoesNothingButAnotherOneLoads) {
    std::filesystem::rename(folders.home() / "Zelor.sp", folders.home() / "Zelor.fr");
    TForm3& window = Open();
    ModalAnswer answer;
    window.SOWPODS1->trigger();
    EXPECT_TRUE(answer.seen().empty());
    EXPECT_EQ(ListCheckMarks(), (std::vector<bool>{false, false, false, false}));
    window.ODS1->trigger();
    EXPECT_TRUE(state->words.IsLoaded());
    EXPECT_EQ(ListCheckMarks(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(BoardCommandsTest, TheNewGameQuestionAnsweredCancelKeepsTheGameAndOkClearsIt) {
    TForm3& window = Open();
    PlaySomething();
    {
        ModalAnswer cancel(QMessageBox::Cancel);
        window.Nouvellepartie1->trigger();
        ASSERT_EQ(cancel.seen().size(), 1u);
        EXPECT_EQ(cancel.seen()[0].title, "New game");
        EXPECT_EQ(cancel.seen()[0].text, "Are you sure ? ... !");
        EXPECT_EQ(cancel.seen()[0].icon, QMessageBox::NoIcon);
        EXPECT_EQ(cancel.seen()[0].buttons.size(), 2);
    }
    EXPECT_EQ(state->board.BoardLetterCount(), 3);
    EXPECT_EQ(window.Edit2->text(), "S");
    EXPECT_FALSE(ResultLines().empty());

    window.French1->trigger();
    ClickSquare(2, 2);
    ModalAnswer ok(QMessageBox::Ok);
    window.Nouvellepartie1->trigger();
    ASSERT_EQ(ok.seen().size(), 1u);
    EXPECT_EQ(ok.seen()[0].title, "Nouvelle partie");
    EXPECT_EQ(ok.seen()[0].text, "Etes-vous sur ? ... !");
    EXPECT_EQ(state->board.BoardLetterCount(), 0);
    EXPECT_EQ(RowLetters(7), "...............");
    EXPECT_TRUE(window.StringGrid1->Text(7, 7).isEmpty());
    EXPECT_TRUE(window.Edit2->text().isEmpty());
    EXPECT_TRUE(window.Label6->text().isEmpty());
    EXPECT_EQ(window.ListBox1->count(), 0);
    EXPECT_EQ(window.ListBox2->count(), 0);
    EXPECT_FALSE(window.Display().HasCursor());
}

TEST_F(BoardCommandsTest, TheLanguageMenuSwitchesTheThreeWindowsAtOnce) {
    TForm3& window = Open();
    CreateAboutAndPreferences();

    window.French1->trigger();
    EXPECT_EQ(state->LanguageFlag, 0);
    EXPECT_TRUE(window.French1->isChecked());
    EXPECT_FALSE(window.English1->isChecked());
    EXPECT_EQ(window.French1->text(), "Francais");
    EXPECT_EQ(window.Nouvellepartie1->text(), "Nouvelle partie");
    EXPECT_EQ(window.Label1->text(), "RESULTATS :");
    EXPECT_EQ(window.Label5->text(), "RECH");
    EXPECT_EQ(window.Button1->text(), "Arret");
    EXPECT_EQ(window.Button2->text(), "VERIF");
    EXPECT_EQ(window.Label7->toolTip(), "Meilleur mot de 7 lettres parmi 8");
    EXPECT_EQ(about->windowTitle(), "LE ZELOR ... ! - A propos de ...");
    EXPECT_EQ(preferences->Label1->text(), "Dictionnaire par defaut  :");

    // The language in force: nothing is rewritten, the check mark stays.
    window.Label1->setText("X");
    window.French1->trigger();
    EXPECT_EQ(window.Label1->text(), "X");
    EXPECT_TRUE(window.French1->isChecked());

    window.English1->trigger();
    EXPECT_EQ(window.Label1->text(), "RESULTS :");
    EXPECT_TRUE(window.English1->isChecked());
    EXPECT_EQ(about->windowTitle(), "LE ZELOR ... ! - About ...");
    EXPECT_EQ(preferences->Label1->text(), "Default dictionary  :");
}

TEST_F(BoardCommandsTest, AMissingHelpFileGivesMessageFiveInTheInterfaceLanguage) {
    TForm3& window = Open();
    for (std::uint8_t flag : {1, 0}) {
        state->LanguageFlag = flag;
        ModalAnswer answer;
        window.aide2->trigger();
        ASSERT_EQ(answer.seen().size(), 1u);
        EXPECT_EQ(answer.seen()[0].text.toStdString(), MessageText(5, flag));
    }
}

TEST_F(BoardCommandsTest, AboutAndPreferencesAreShownModally) {
    TForm3& window = Open();
    CreateAboutAndPreferences();
    ModalAnswer answer;
    window.propos1->trigger();
    window.Prfrences1->trigger();
    ASSERT_EQ(answer.seen().size(), 2u);
    EXPECT_EQ(answer.seen()[0].className, "TForm4");
    EXPECT_EQ(answer.seen()[1].className, "TForm5");
}

TEST_F(BoardCommandsTest, TheHiddenItemsOpenTheManualAndTestWindows) {
    std::filesystem::copy_file(std::filesystem::path(ZELOR_ASSETS_DIR) / "fond1.bmp",
                               folders.home() / "fond1.bmp");
    TForm3& window = Open();
    TForm1 manual(*state);
    TForm2 tests(*state);
    windows.manual = &manual;
    windows.tests = &tests;
    ConnectWindows(windows);
    window.Tests1Click();
    EXPECT_TRUE(tests.isVisible());
    EXPECT_TRUE(window.isVisible());
    window.Manuel1Click();
    EXPECT_TRUE(manual.isVisible());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(BoardCommandsTest, ClosingStoresTheSettingsWithThePreferencesDefaultList) {
    TForm3& window = Open();
    CreateAboutAndPreferences();
    window.French1->trigger();
    preferences->ComboBox1->setCurrentText("ODS");
    window.close();
    EXPECT_EQ(StoredValue("dict").toInt(), 0);
    EXPECT_EQ(StoredValue("lang").toInt(), 0);
    EXPECT_EQ(StoredValue("mots").toInt(), 30);
}

TEST_F(BoardCommandsTest, ClosingWithoutPreferencesWindowStoresTheListInUse) {
    TForm3& window = Open();
    window.close();
    EXPECT_EQ(StoredValue("dict").toInt(), 1);
    EXPECT_EQ(StoredValue("lang").toInt(), 1);
}

}  // namespace
}  // namespace zelor::test
