#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "gui/about/AboutWindow.h"
#include "gui/crosscheck/CrossCheckWindow.h"
#include "tests/gui/manual/ManualWindowFixture.h"

namespace zelor::test {
namespace {

const QString Good = QStringLiteral("Le mot est bon");
const QString Bad = QStringLiteral("Contestez ... !");
const QString Verification = QStringLiteral("VÉRIFICATION");

using ManualWindow = ManualWindowFixture;

TEST_F(ManualWindow, OpensOnTopWithItsCaptions) {
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Motabule Manuel"));
    EXPECT_EQ(form->Label4->text(), QStringLiteral("VERIFICATION"));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("RÉSULTATS :"));
    EXPECT_FALSE(form->Fentredetests1->isVisible());
    EXPECT_EQ(form->OdsMotabule->text(), QStringLiteral("Mise à jour"));
    EXPECT_EQ(form->Transfert->title(), QStringLiteral("Dictionnaire ..."));
}

TEST_F(ManualWindow, VerdictsFollowTheWordsOfTheList) {
    struct Case {
        const char* typed;
        QString verdict;
    };
    const Case cases[] = {
        {"CHAT", Good},
        {"chat", Good},             // the field turns small letters into capitals
        {"CHAS", Bad},              // one letter changed
        {"ACHT", Bad},              // the sorted letters of CHAT: a key, not a word
        {"AB", Good},               // first entry of the list
        {"ABCDEFGHIJKLMNO", Good},  // fifteen letters, the last section
        {"ZYTHUMS", Good},
        {"NI", Bad},
        {"CH4T", Bad},
        {"CHÂT", Bad},  // an accented capital is no letter of the list
    };
    for (const Case& c : cases) {
        Verify(QString::fromUtf8(c.typed));
        EXPECT_EQ(form->Label4->text(), c.verdict) << c.typed;
        EXPECT_EQ(form->Edit1->text(), QString::fromUtf8(c.typed).toUpper()) << c.typed;
    }
}

TEST_F(ManualWindow, TextsOfOneOrSixteenLettersGetNoVerdict) {
    ModalAnswerer answerer;
    Verify(QStringLiteral("CHAT"));
    for (const char* typed : {"A", "ABCDEFGHIJKLMNOP"}) {
        Verify(QString::fromLatin1(typed));
        EXPECT_EQ(form->Label4->text(), Good) << typed;
    }
    // Without a list the length is judged first: still no message.
    state.words.Clear();
    for (const char* typed : {"A", "ABCDEFGHIJKLMNOP"})
        Verify(QString::fromLatin1(typed));
    EXPECT_TRUE(answerer.messages.isEmpty());
}

TEST_F(ManualWindow, WithoutAListTheVerificationShowsMessage2) {
    ModalAnswerer answerer;
    state.words.Clear();
    state.LanguageFlag = 1;
    Verify(QStringLiteral("CHAT"));
    state.LanguageFlag = 0;
    Verify(QStringLiteral("CHAT"));
    EXPECT_EQ(answerer.messages, QStringList({CatalogueMessage(2, 1), CatalogueMessage(2, 0)}));
    EXPECT_EQ(form->Label4->text(), QStringLiteral("VERIFICATION"));
}

TEST_F(ManualWindow, EscapeAndLeavingTheFieldBringBackTheCaption) {
    Verify(QStringLiteral("CHAT"));
    QTest::keyClick(form->Edit1, Qt::Key_Escape);
    EXPECT_EQ(form->Label4->text(), Verification);
    EXPECT_TRUE(form->Edit1->text().isEmpty());

    // Another window taking the focus is not leaving the field.
    Verify(QStringLiteral("CHAT"));
    board->show();
    board->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(board.get()));
    EXPECT_EQ(form->Label4->text(), Good);

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Edit2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->Label4->text(), Verification);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("CHAT"));
}

TEST_F(ManualWindow, QuitterReleasesTheListUntilManuelReloadsIt) {
    ModalAnswerer answerer;
    form->Quitter1Click();
    EXPECT_FALSE(state.words.IsLoaded());
    SearchInBoardWindow(QStringLiteral("TACH"));
    EXPECT_EQ(answerer.messages, QStringList({CatalogueMessage(2, state.LanguageFlag)}));
    EXPECT_EQ(board->ListBox1->count(), 0);

    form->show();
    form->Manuel1Click();
    EXPECT_TRUE(state.words.IsLoaded());
    SearchInBoardWindow(QStringLiteral("TACH"));
    EXPECT_EQ(answerer.messages.size(), 1);
    EXPECT_GT(board->ListBox1->count(), 0);
    Verify(QStringLiteral("CHAT"));
    EXPECT_EQ(form->Label4->text(), Good);
}

// A list compiled anew under the same name: the reload must not answer cross
// words from what was known of the old list.
TEST_F(ManualWindow, AReloadedListIsNotJudgedByTheOldOne) {
    ModalAnswerer answerer;
    ASSERT_TRUE(state.board.PutTile(7, 7, 'A', 1));  // an A on H8
    auto beDownColumn9 = [this] {
        SearchInBoardWindow(QStringLiteral("BE"));
        QStringList lines;
        for (int row = 0; row < board->ListBox1->count(); ++row) {
            lines << board->ListBox1->item(row)->text();
        }
        return lines.filter(QRegularExpression(QStringLiteral(" BE +9G")));
    };
    for (const SearchEngine engine : {SearchEngine::Reference, SearchEngine::Fast}) {
        state.request.Engine = engine;
        WriteFile(folders.home() / "Zelor.sp", CompiledListBytes({"AB", "BE"}));
        form->Manuel1Click();
        EXPECT_TRUE(beDownColumn9().isEmpty());  // its E would make AE, not a word yet

        WriteFile(folders.home() / "Zelor.sp", CompiledListBytes({"AB", "AE", "BE"}));
        form->Manuel1Click();
        EXPECT_EQ(beDownColumn9().size(), 1) << static_cast<int>(engine);
    }
    EXPECT_TRUE(answerer.messages.isEmpty());
}

// Whichever way the manual window goes, the board window comes back: the program
// never runs on with no window on the screen.
TEST_F(ManualWindow, LeavingTheWindowShowsTheBoardWindow) {
    struct Way {
        const char* name;
        void (*leave)(TForm1&);
        bool listKept;
    };
    const Way ways[] = {
        {"close box", [](TForm1& f) { f.close(); }, true},
        {"Zelor", [](TForm1& f) { f.Zelor1->trigger(); }, true},
        {"Quitter", [](TForm1& f) { f.Quitter1->trigger(); }, false},
    };
    bool lastWindowClosed = false;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, form.get(),
                     [&lastWindowClosed] { lastWindowClosed = true; });
    for (const Way& way : ways) {
        board->hide();
        form->show();
        way.leave(*form);
        EXPECT_FALSE(form->isVisible()) << way.name;
        EXPECT_TRUE(board->isVisible()) << way.name;
        EXPECT_EQ(state.words.IsLoaded(), way.listKept) << way.name;
        form->Manuel1Click();
    }
    EXPECT_FALSE(lastWindowClosed);
}

TEST_F(ManualWindow, AMissingBackdropIsReportedAndTheWindowStillWorks) {
    std::filesystem::remove(folders.home() / "fond1.bmp");
    ModalAnswerer answerer;
    TForm1 plain(state);
    ASSERT_EQ(answerer.messages.size(), 1);
    EXPECT_TRUE(answerer.messages.front().contains(QStringLiteral("fond1.bmp")));
    plain.Edit1->setText(QStringLiteral("CHAT"));
    plain.Button2Click();
    EXPECT_EQ(plain.Label4->text(), Good);
}

// In the program's own window set, the menu reaches the About window (modal)
// and the test window.
TEST(ManualWindowInProgram, MenuShowsTheAboutAndTestWindows) {
    TestFolders folders;
    WriteImages(folders.home());
    ProgramState state(folders.home());
    ProgramWindows windows(state);
    TForm1& form = *windows.set().manual;
    form.show();

    ModalAnswerer answerer;
    QSignalSpy aboutClosed(windows.set().about, &QDialog::finished);
    form.Apropos1->trigger();
    EXPECT_EQ(aboutClosed.count(), 1);

    form.Fentredetests1->trigger();
    EXPECT_TRUE(windows.set().tests->isVisible());
    EXPECT_TRUE(answerer.messages.isEmpty());
}

}  // namespace
}  // namespace zelor::test
