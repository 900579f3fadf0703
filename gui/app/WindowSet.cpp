#include "gui/app/WindowSet.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "gui/about/AboutWindow.h"
#include "gui/board/BoardWindow.h"
#include "gui/crosscheck/CrossCheckWindow.h"
#include "gui/manual/ManualWindow.h"
#include "gui/preferences/PreferencesWindow.h"
#include "gui/scan/BoardPictureDialog.h"
#include "gui/unseen/UnseenTilesWindow.h"
#include "settings/ProgramState.h"

namespace zelor {

namespace {

// A connection made only when both windows are present, and only once.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
void Wire(Sender* sender, Signal signal, Receiver* receiver, Slot slot) {
    if (sender == nullptr || receiver == nullptr) return;
    QObject::connect(sender, signal, receiver, slot, Qt::UniqueConnection);
}

}  // namespace

void ConnectWindows(const WindowSet& set) {
    TForm3* board = set.board;
    TForm1* manual = set.manual;
    TForm2* tests = set.tests;
    TForm4* about = set.about;
    TForm5* preferences = set.preferences;
    UnseenTilesWindow* unseen = set.unseen;
    BoardPictureDialog* picture = set.picture;

    // The language switch, from the board window's menu or the preferences
    // window's box: the board window rewrites its texts and tells, then the
    // About window, then the preferences window follow.
    Wire(preferences, &TForm5::LanguageChosen, board, &TForm3::ApplyLanguage);
    Wire(board, &TForm3::LanguageApplied, about, &TForm4::AboutTexts);
    Wire(board, &TForm3::LanguageApplied, preferences, &TForm5::PreferencesTexts);
    Wire(board, &TForm3::LanguageApplied, unseen, &UnseenTilesWindow::UnseenTexts);

    // The unseen tiles follow every change of the board, the rack and the list.
    Wire(board, &TForm3::PositionChanged, unseen, &UnseenTilesWindow::ShowPosition);
    Wire(board, &TForm3::UnseenTilesRequested, unseen, &UnseenTilesWindow::Open);
    Wire(board, &TForm3::ZoomApplied, unseen, &UnseenTilesWindow::FollowZoom);

    // A board read from a picture is shown for the player to correct; what is
    // accepted replaces the board and the rack as one step of the undo history.
    Wire(board, &TForm3::BoardPictureRead, picture, &BoardPictureDialog::Confirm);
    Wire(picture, &BoardPictureDialog::PositionAccepted, board, &TForm3::ReplacePosition);

    // The board window's commands that open another window.
    Wire(board, &TForm3::AboutRequested, about, &TForm4::exec);
    Wire(board, &TForm3::PreferencesRequested, preferences, &TForm5::exec);
    Wire(board, &TForm3::ManualRequested, manual, &TForm1::show);
    Wire(board, &TForm3::TestWindowRequested, tests, &TForm2::show);

    // The manual window's: the board window comes back shown, raised and active.
    Wire(manual, &TForm1::BoardWindowRequested, board, &TForm3::show);
    Wire(manual, &TForm1::BoardWindowRequested, board, &TForm3::raise);
    Wire(manual, &TForm1::BoardWindowRequested, board, &TForm3::activateWindow);
    Wire(manual, &TForm1::TestWindowRequested, tests, &TForm2::show);
    Wire(manual, &TForm1::AboutRequested, about, &TForm4::exec);

    // Closing the board window stores the default list of the preferences box.
    if (board != nullptr && preferences != nullptr) {
        board->SetDefaultListSource([window = QPointer<TForm5>(preferences)] {
            return window != nullptr ? window->DefaultListText() : QString();
        });
    }
}

ProgramWindows::ProgramWindows(ProgramState& state) {
    board_ = std::make_unique<TForm3>(state);
    set_.board = board_.get();
    manual_ = std::make_unique<TForm1>(state);
    set_.manual = manual_.get();
    tests_ = std::make_unique<TForm2>(state);
    set_.tests = tests_.get();
    about_ = std::make_unique<TForm4>(state);
    set_.about = about_.get();
    preferences_ = std::make_unique<TForm5>(state);
    set_.preferences = preferences_.get();
    unseen_ = std::make_unique<UnseenTilesWindow>(state);
    set_.unseen = unseen_.get();
    picture_ = std::make_unique<BoardPictureDialog>(state);
    set_.picture = picture_.get();
    ConnectWindows(set_);
}

// The members go in the reverse order of creation, the board window last.
ProgramWindows::~ProgramWindows() = default;

namespace {

// Watches the main window's close event; once the window has really closed
// (its own handler may refuse), the run ends.
class EndRunFilter : public QObject {
  public:
    explicit EndRunFilter(QWidget& mainWindow) : QObject(&mainWindow), window_(mainWindow) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Close) {
            QTimer::singleShot(0, this, [this] {
                if (!window_.isVisible()) QCoreApplication::quit();
            });
        }
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

void EndRunWhenClosed(QWidget& mainWindow) {
    QApplication::setQuitOnLastWindowClosed(false);
    mainWindow.installEventFilter(new EndRunFilter(mainWindow));
}

void QuitAfterStartWhenAsked(TForm3& board, const ProgramState& state) {
    const char* asked = std::getenv("ZELOR_QUIT_AFTER_START");
    if (asked == nullptr || std::string_view(asked) != "1") return;
    QTimer::singleShot(0, &board, [&board, &state] {
        QString shown = QStringLiteral("none");
        for (const QAction* item : {board.ODS1, board.SOWPODS1, board.TWL981, board.ZINGARELLI1}) {
            if (item->isChecked() && state.words.IsLoaded()) shown = item->text();
        }
        std::cout << "loaded: " << shown.toStdString() << std::endl;
        board.close();
    });
}

}  // namespace zelor
