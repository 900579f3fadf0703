#include "gui/app/WindowSet.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "gui/crosscheck/CrossCheckWindow.h"
#include "gui/about/AboutWindow.h"
#include "gui/board/BoardWindow.h"
#include "gui/manual/ManualWindow.h"
#include "gui/preferences/PreferencesWindow.h"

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

}  // namespace zelor
