// A long run of random input on the board window and the manual window, drawn
// from a seed: keys, clicks and double-clicks on the board and the lists, every
// menu command, searches (some refused, some stopped or met by more input while
// they run), word-list and language switches, with every modal window answered.
// After each event the board model must agree with itself, its cache with the
// board and the word list, and the board on screen with the model.
//
//   ZELOR_SOAK_EVENTS  number of events (default 3000)
//   ZELOR_SOAK_SEED    seed of the run (default 1)
//
// A failure names the seed, the event and the events before it, so that the
// same run can be replayed with the same two variables.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "gui/app/WindowSet.h"
#include "gui/board/BoardWindow.h"
#include "gui/manual/ManualWindow.h"
#include "gui/shared/SquareGrid.h"
#include "settings/ProgramState.h"
#include "tests/gui/board/BoardConsistency.h"
#include "tests/gui/board/BoardWindowFixture.h"
#include "tests/gui/common/InstalledFiles.h"
#include "tests/gui/common/ModalAnswer.h"
#include "tests/gui/common/TestFolders.h"

namespace zelor::test {
namespace {

long EnvironmentNumber(const char* name, long fallback) {
    const QByteArray text = qgetenv(name);
    bool ok = false;
    const long value = text.toLong(&ok);
    return ok ? value : fallback;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each character typed as a key with its text; the keys of Latin-1 letters
// beyond ASCII carry the code of their capital, as a keyboard sends them.
void Type(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(widget, static_cast<char>(character.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget,
                                static_cast<Qt::Key>(character.toUpper().unicode()),
                                QString(character), Qt::NoModifier);
        }
    }
}

// The menu commands of a window, submenus walked, hidden items included.
std::vector<QAction*> Commands(QMenuBar* bar) {
    std::vector<QAction*> commands;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->menu() != nullptr) {
                walk(action->menu()->actions());
            } else if (!action->isSeparator()) {
                commands.push_back(action);
            }
        }
    };
    walk(bar->actions());
    return commands;
}

struct Action {
    const char* name;
    int weight;
    std::function<void()> run;
};

class WindowSoak : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallAssets(folders.home());
        // No help pages: the help command reports them missing instead of
        // starting a browser.
        std::filesystem::remove(folders.home() / "st.html");
        std::filesystem::remove(folders.home() / "ste.html");
        const std::string words = ReadText(ZELOR_SOAK_WORDS);
        ASSERT_TRUE(InstallWordList(folders.home(), WordListIndex::Sowpods, words));
        ASSERT_TRUE(InstallWordList(folders.home(), WordListIndex::Twl98, words));
        ASSERT_TRUE(InstallWordList(folders.home(), WordListIndex::Ods,
                                    "AS AT TA CAT ACT SAT CATS SCAT ACTS MOTS TOMS EAU EAUX"));
        // No ZINGARELLI list: switching to it is refused.
        std::ofstream(folders.home() / "words.txt") << words;

        ModalAnswer answer;
        state = std::make_unique<ProgramState>(folders.home());
        windows = std::make_unique<ProgramWindows>(*state);
        board = windows->set().board;
        manual = windows->set().manual;
        board->show();
        QApplication::setActiveWindow(board);
        ASSERT_TRUE(QTest::qWaitForWindowActive(board));
        boardCommands = Commands(board->menuBar());
        manualCommands = Commands(manual->menuBar());
        rackTriggers = {
            {"Enter in the rack", 1, [this] { QTest::keyClick(board->Edit2, Qt::Key_Return); }},
            {"Enter on the board", 1,
             [this] { QTest::keyClick(board->StringGrid1, Qt::Key_Return); }},
            {"Enter in the 7/8 box", 1,
             [this] { QTest::keyClick(board->CheckBox1, Qt::Key_Return); }},
            {"Enter in the results", 1,
             [this] { QTest::keyClick(board->ListBox1, Qt::Key_Return); }},
            {"search caption", 1, [this] { QTest::mouseClick(board->Label5, Qt::LeftButton); }},
        };
        boardActions = BoardActions();
        manualActions = ManualActions();
    }

    int Random(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
    bool OneIn(int n) { return Random(n) == 0; }
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Random(static_cast<int>(items.size())))];
    }

    const Action& PickWeighted(const std::vector<Action>& actions) {
        int total = 0;
        for (const Action& action : actions)
            total += action.weight;
        int draw = Random(total);
        for (const Action& action : actions) {
            if (draw < action.weight) return action;
            draw -= action.weight;
        }
        return actions.back();
    }

    void Note(const std::string& text) {
        trail.push_back(text);
        if (trail.size() > 25) trail.pop_front();
    }

    // Mostly letters, some blanks, some characters that every field refuses.
    QString RandomText(int maxLength) {
        static const QString characters = QStringLiteral("AAEEIOSTRNLCDMPBGHUFVKWYJQXZaest??1*-é ");
        QString text;
        for (int i = Random(maxLength + 1); i > 0; --i)
            text += characters[Random(static_cast<int>(characters.size()))];
        return text;
    }

    void ClickItem(QListWidget* list, bool twice) {
        const QPoint point = list->count() > 0 && !OneIn(8)
                                 ? list->visualItemRect(list->item(Random(list->count()))).center()
                                 : QPoint(Random(list->width()), Random(list->height()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
        if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
    }

    // A search by one of its triggers. While it runs, more random input may
    // come: a stop, edits and commands that must be refused, another search.
    void Search() {
        const Action& trigger = Pick(rackTriggers);
        state->request.Engine = OneIn(3) ? SearchEngine::Reference : SearchEngine::Fast;
        Note(std::string("  by ") + trigger.name +
             (state->request.Engine == SearchEngine::Reference ? ", line-by-line engine" : ""));
        QTimer meanwhile;
        meanwhile.setSingleShot(true);
        if (!duringSearch && OneIn(2)) {
            QObject::connect(&meanwhile, &QTimer::timeout, [this] { InputDuringSearch(); });
            meanwhile.start(0);
        }
        ++searches;
        trigger.run();
    }

    void InputDuringSearch() {
        if (!board->SearchRunning() || QApplication::activeModalWidget() != nullptr) return;
        ++interruptedSearches;
        duringSearch = true;
        for (int i = 1 + Random(4); i > 0; --i) {
            const Action& action = OneIn(3) ? boardActions.front() : PickWeighted(boardActions);
            Note(std::string("  during the search: ") + action.name);
            action.run();
        }
        duringSearch = false;
    }

    void TypeRackAndSearch() {
        const QString rack = RandomText(17);
        Note("  rack \"" + rack.toStdString() + "\"");
        board->Edit2->clear();
        Type(board->Edit2, rack);
        Search();
    }

    void Command(const std::vector<QAction*>& commands) {
        QAction* command = Pick(commands);
        Note("  " + command->objectName().toStdString());
        if (command == manual->OdsMotabule && OneIn(2)) ChooseFileInNextDialog();
        command->trigger();
    }

    // The manual window's compiler is given a real list to compile.
    void ChooseFileInNextDialog() {
        const QString file = QString::fromStdString((folders.home() / "words.txt").string());
        QTimer::singleShot(0, manual, [file] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                dialog->selectFile(file);
                static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept
            }
        });
    }

    std::vector<Action> BoardActions() {
        static const std::vector<std::pair<Qt::Key, const char*>> keys{
            {Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"},
            {Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"},
            {Qt::Key_Delete, "Delete"}, {Qt::Key_Backspace, "Backspace"},
            {Qt::Key_Escape, "Escape"}, {Qt::Key_Space, "Space"},
            {Qt::Key_Tab, "Tab"}};
        auto* grid = board->StringGrid1;
        // The stop button comes first: the input during a search favours it.
        return {
            {"stop", 2, [this] { QTest::mouseClick(board->Button1, Qt::LeftButton); }},
            {"letter on the board", 30,
             [this, grid] {
                 const QString letter = RandomText(1);
                 Note("  \"" + letter.toStdString() + "\"");
                 Type(grid, letter);
             }},
            {"key on the board", 14,
             [this, grid] {
                 const auto& [key, name] = Pick(keys);
                 Note(std::string("  key ") + name);
                 QTest::keyClick(grid, key);
             }},
            {"'?' on the board", 1, [grid] { Type(grid, QStringLiteral("?")); }},
            {"click on a square", 10,
             [this] {
                 const int column = Random(BoardSize), row = Random(BoardSize);
                 Note("  " + std::to_string(column) + ", " + std::to_string(row));
                 ClickSquare(board->StringGrid1, column, row,
                             OneIn(10) ? Qt::RightButton : Qt::LeftButton);
             }},
            {"double-click on a square", 4,
             [this] {
                 const int column = Random(BoardSize), row = Random(BoardSize);
                 Note("  " + std::to_string(column) + ", " + std::to_string(row));
                 DoubleClickSquare(board->StringGrid1, column, row);
             }},
            {"search", 8, [this] { TypeRackAndSearch(); }},
            {"search with the same rack", 2, [this] { Search(); }},
            {"Escape in the rack", 1, [this] { QTest::keyClick(board->Edit2, Qt::Key_Escape); }},
            {"7/8 box", 1, [this] { QTest::mouseClick(board->CheckBox1, Qt::LeftButton); }},
            {"click on a result", 3, [this] { ClickItem(board->ListBox1, false); }},
            {"double-click on a result", 4, [this] { ClickItem(board->ListBox1, true); }},
            {"check button", 2, [this] { QTest::mouseClick(board->Button2, Qt::LeftButton); }},
            {"board menu", 8, [this] { Command(boardCommands); }},
        };
    }

    std::vector<Action> ManualActions() {
        return {
            {"verify", 10,
             [this] {
                 const QString word = RandomText(16);
                 Note("  \"" + word.toStdString() + "\"");
                 manual->Edit1->clear();
                 Type(manual->Edit1, word);
                 QTest::keyClick(manual->Edit1, Qt::Key_Return);
             }},
            {"Escape in the verification", 2,
             [this] { QTest::keyClick(manual->Edit1, Qt::Key_Escape); }},
            {"typing in the search field", 2, [this] { Type(manual->Edit2, RandomText(6)); }},
            {"click on a compiler line", 2, [this] { ClickItem(manual->ListBox1, OneIn(2)); }},
            {"click on the strip", 1,
             [this] {
                 QTest::mouseClick(manual->StringGrid1->viewport(), Qt::LeftButton, {},
                                   {Random(manual->StringGrid1->width()), 10});
             }},
            {"manual menu", 4, [this] { Command(manualCommands); }},
            {"close box", 1, [this] { manual->close(); }},
        };
    }

    // The input goes to the window on screen: the manual window once the board
    // window has handed over to it.
    void Event() {
        ModalAnswer answer(OneIn(2) ? QMessageBox::Ok : QMessageBox::Cancel);
        const bool onManual = manual->isVisible() && !board->isVisible();
        const Action& action = PickWeighted(onManual ? manualActions : boardActions);
        Note(std::string(onManual ? "manual window: " : "board window: ") + action.name);
        action.run();
        modalsAnswered += static_cast<int>(answer.seen().size());
        if (!board->isVisible() && !manual->isVisible()) board->show();
    }

    // What the board on screen must show of the model.
    std::string ScreenDisagreement() const {
        if (board->SearchRunning()) return "a search still runs";
        for (int column = 0; column < BoardSize; ++column) {
            for (int row = 0; row < BoardSize; ++row) {
                const QString expected = state->board.HasLetter(column, row)
                                             ? QString(QChar(state->board.Letter(column, row)))
                                             : QString();
                if (board->StringGrid1->Text(column, row) != expected) {
                    return "square " + std::to_string(column) + ", " + std::to_string(row) +
                           " shows \"" + board->StringGrid1->Text(column, row).toStdString() + "\"";
                }
            }
        }
        const Square cursor = board->Display().TypingCursor;
        const bool cursorOnBoard = cursor.column >= 0 && cursor.column < BoardSize &&
                                   cursor.row >= 0 && cursor.row < BoardSize;
        if (board->Display().HasCursor() && !cursorOnBoard) return "typing cursor off the board";
        return {};
    }

    std::string Disagreement() const {
        std::string problem = BoardDisagreement(state->board);
        if (problem.empty() && state->words.IsLoaded()) {
            problem = CacheDisagreement(state->words, state->board);
        }
        return problem.empty() ? ScreenDisagreement() : problem;
    }

    std::string Trail() const {
        std::string text;
        for (const std::string& line : trail)
            text += line + "\n";
        return text;
    }

    TestFolders folders;
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<ProgramWindows> windows;
    TForm3* board = nullptr;
    TForm1* manual = nullptr;
    std::vector<QAction*> boardCommands;
    std::vector<QAction*> manualCommands;
    std::vector<Action> rackTriggers;
    std::vector<Action> boardActions;
    std::vector<Action> manualActions;

    std::mt19937 random;
    std::deque<std::string> trail;
    bool duringSearch = false;
    int searches = 0;
    int interruptedSearches = 0;
    int modalsAnswered = 0;
};

TEST_F(WindowSoak, TheBoardStaysConsistentUnderRandomInput) {
    const long events = EnvironmentNumber("ZELOR_SOAK_EVENTS", 3000);
    const long seed = EnvironmentNumber("ZELOR_SOAK_SEED", 1);
    random.seed(static_cast<std::mt19937::result_type>(seed));
    for (long event = 1; event <= events; ++event) {
        Event();
        const std::string problem = Disagreement();
        ASSERT_TRUE(problem.empty()) << "ZELOR_SOAK_SEED=" << seed << ", event " << event << ": "
                                     << problem << "\nthe last events, oldest first:\n"
                                     << Trail();
    }
    std::cout << "seed " << seed << ": " << events << " events, " << searches << " searches ("
              << interruptedSearches << " met by input while running), " << modalsAnswered
              << " modal windows answered, " << state->board.BoardLetterCount()
              << " letters on the board at the end\n";
}

}  // namespace
}  // namespace zelor::test
