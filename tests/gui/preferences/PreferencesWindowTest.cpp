// The preferences window on its own: boxes filled from the settings, texts in
// both languages, and the exit rules of the language and results-count boxes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui/preferences/PreferencesWindow.h"
#include "settings/ProgramState.h"
#include "tests/gui/common/TestFolders.h"

namespace zelor {
namespace {

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

class PreferencesWindow : public ::testing::Test {
  protected:
    test::TestFolders folders;
    ProgramState state{folders.home()};
};

TEST_F(PreferencesWindow, FrenchStartShowsTheSettings) {
    state.words.index = WordListIndex::Twl98;
    state.request.KeepCount = 15;
    state.LanguageFlag = 0;
    TForm5 preferences(state);
    EXPECT_EQ(preferences.windowTitle(), "LE ZELOR ... ! - Preferences");
    EXPECT_EQ(preferences.Label1->text(), "Dictionnaire par defaut  :");
    EXPECT_EQ(preferences.Label2->text(), "Langue par defaut  :");
    EXPECT_EQ(preferences.Label3->text(), "Mots dans la fenetre des RESULTATS:");
    EXPECT_EQ(preferences.DefaultListText(), "TWL98");
    EXPECT_EQ(Items(preferences.ComboBox1),
              QStringList({"ODS", "SOWPODS", "TWL98", "ZINGARELLI", "<Aucun>"}));
    EXPECT_EQ(Items(preferences.ComboBox2), QStringList({"Anglais", "Francais"}));
    EXPECT_EQ(preferences.ComboBox2->currentText(), "Francais");
    EXPECT_EQ(Items(preferences.ComboBox3), QStringList({"5", "10", "15", "30", "50"}));
    EXPECT_EQ(preferences.ComboBox3->currentText(), "15");
    EXPECT_EQ(preferences.Button1->text(), "OK");
    EXPECT_EQ(preferences.size(), QSize(244, 124));
}

TEST_F(PreferencesWindow, NoListShowsNoneInTheLanguage) {
    state.words.index = WordListIndex::None;
    TForm5 preferences(state);
    EXPECT_EQ(preferences.windowTitle(), "LE ZELOR ... ! - Preferences");
    EXPECT_EQ(preferences.Label1->text(), "Default dictionary  :");
    EXPECT_EQ(preferences.Label3->text(), "Words in the RESULTS window :");
    EXPECT_EQ(preferences.DefaultListText(), "<None>");
    EXPECT_EQ(Items(preferences.ComboBox2), QStringList({"English", "French"}));
    EXPECT_EQ(preferences.ComboBox2->currentText(), "English");
}

TEST_F(PreferencesWindow, RetranslatingLeavesAChosenListText) {
    state.LanguageFlag = 0;
    TForm5 preferences(state);
    preferences.ComboBox1->setCurrentIndex(4);  // the player picks "<Aucun>"
    state.LanguageFlag = 1;
    preferences.PreferencesTexts();
    EXPECT_EQ(preferences.ComboBox1->itemText(4), "<None>");
    EXPECT_EQ(preferences.DefaultListText(), "<Aucun>");
}

TEST_F(PreferencesWindow, ResultsCountBoxTakesOnlyItsChoices) {
    const std::pair<const char*, int> cases[] = {
        {"50", 50}, {"20", 30}, {"", 30}, {" 5", 30}, {"05", 30}, {"5", 5}, {"abc", 30},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        state.request.KeepCount = 30;
        TForm5 preferences(state);
        preferences.ComboBox3->setEditText(text);
        preferences.ComboBox3Exit();
        EXPECT_EQ(state.request.KeepCount, expected);
        EXPECT_EQ(preferences.ComboBox3->currentText(), QString::number(expected));
    }
}

TEST_F(PreferencesWindow, LanguageBoxPutsTheCurrentNameBack) {
    // Neither the current language nor an unknown text changes the flag.
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "English", "English"},  {1, "Anglais", "English"},   {1, "french", "English"},
        {1, "", "English"},         {0, "Francais", "Francais"}, {0, "French", "Francais"},
        {0, "English", "Francais"}, {0, "anglais", "Francais"},
    };
    for (const auto& [flag, typed, shown] : cases) {
        SCOPED_TRACE(typed);
        state.LanguageFlag = static_cast<std::uint8_t>(flag);
        TForm5 preferences(state);
        preferences.ComboBox2->setEditText(typed);
        preferences.ComboBox2Exit();
        EXPECT_EQ(state.LanguageFlag, flag);
        EXPECT_EQ(preferences.ComboBox2->currentText(), shown);
    }
}

class ShownPreferencesWindow : public PreferencesWindow {
  protected:
    void SetUp() override {
        preferences.show();
        QApplication::setActiveWindow(&preferences);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&preferences));
    }
    TForm5 preferences{state};
};

TEST_F(ShownPreferencesWindow, TabOrderStartsAtOk) {
    EXPECT_EQ(QApplication::focusWidget(), preferences.Button1);
    const QWidget* expected[] = {preferences.ComboBox1, preferences.ComboBox2,
                                 preferences.ComboBox3, preferences.Button1};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST_F(ShownPreferencesWindow, LeavingTheResultsBoxRestoresItsValue) {
    preferences.ComboBox3->setFocus();
    preferences.ComboBox3->lineEdit()->selectAll();
    QTest::keyClicks(preferences.ComboBox3, "20");
    EXPECT_EQ(preferences.ComboBox3->currentText(), "20");
    preferences.ComboBox3->showPopup();  // opening the list is not leaving the box
    preferences.ComboBox3->hidePopup();
    EXPECT_EQ(preferences.ComboBox3->currentText(), "20");
    QTest::mouseClick(preferences.ComboBox1, Qt::LeftButton);
    preferences.ComboBox1->hidePopup();
    EXPECT_EQ(preferences.ComboBox3->currentText(), "30");
    EXPECT_EQ(state.request.KeepCount, 30);
    EXPECT_EQ(preferences.ComboBox3->count(), 5);  // typing added no item
}

TEST_F(ShownPreferencesWindow, OkTakesTheTypedCount) {
    preferences.ComboBox3->setFocus();
    preferences.ComboBox3->lineEdit()->selectAll();
    QTest::keyClicks(preferences.ComboBox3, "10");
    QTest::mouseClick(preferences.Button1, Qt::LeftButton);
    EXPECT_EQ(state.request.KeepCount, 10);
    EXPECT_FALSE(preferences.isVisible());
}

TEST_F(ShownPreferencesWindow, ClosingWithKeysCountsAsLeavingTheBox) {
    for (const auto key : {Qt::Key_Return, Qt::Key_Escape}) {
        preferences.show();
        preferences.ComboBox3->setFocus();
        preferences.ComboBox3->lineEdit()->selectAll();
        QTest::keyClicks(preferences.ComboBox3, "7");
        QTest::keyClick(preferences.ComboBox3, key);
        EXPECT_FALSE(preferences.isVisible());
        EXPECT_EQ(preferences.ComboBox3->currentText(), "30");
    }
}

}  // namespace
}  // namespace zelor
