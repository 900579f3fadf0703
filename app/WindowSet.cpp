#include "app/WindowSet.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "app/ProgramState.h"
#include "app/Unit2.h"
#include "app/Unit4.h"
#include "board/Unit3.h"
#include "manual/Unit1.h"
#include "settings/Unit5.h"

namespace zelor {

ProgramWindows::ProgramWindows(ProgramState& state) {
    board_ = std::make_unique<TForm3>(state, set_);
    set_.board = board_.get();
    manual_ = std::make_unique<TForm1>(state, set_);
    set_.manual = manual_.get();
    tests_ = std::make_unique<TForm2>(state);
    set_.tests = tests_.get();
    about_ = std::make_unique<TForm4>(state);
    set_.about = about_.get();
    preferences_ = std::make_unique<TForm5>(state, set_);
    set_.preferences = preferences_.get();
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
