// The five windows of the program, created once at start in this order: board,
// manual, tests, About, preferences. Each window reaches the others through this
// set (a window only uses another from its commands, after all are created).
#pragma once

#include <memory>

class QWidget;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

namespace zelor {

struct ProgramState;

// The application's title, shown on the taskbar.
inline constexpr const char* ApplicationTitle = "ZoRized";

struct WindowSet {
    TForm3* board = nullptr;        // main window
    TForm1* manual = nullptr;       // manual window (hidden at start)
    TForm2* tests = nullptr;        // test window (hidden at start)
    TForm4* about = nullptr;        // About window (modal)
    TForm5* preferences = nullptr;  // preferences window (modal)
};

// Owns the windows of one run. Creating it creates the five windows in order,
// each constructor running that window's FormCreate to its end before the next
// window exists; all are hidden. They are destroyed in the reverse order.
class ProgramWindows {
  public:
    explicit ProgramWindows(ProgramState& state);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    WindowSet& set() { return set_; }

  private:
    WindowSet set_;
    std::unique_ptr<TForm3> board_;
    std::unique_ptr<TForm1> manual_;
    std::unique_ptr<TForm2> tests_;
    std::unique_ptr<TForm4> about_;
    std::unique_ptr<TForm5> preferences_;
};

// Ends the application's event loop once `mainWindow` has closed; other windows
// closing only hides them.
void EndRunWhenClosed(QWidget& mainWindow);

// The start-up check of an installation: when the environment variable
// ZELOR_QUIT_AFTER_START is 1, once the event loop runs, prints on standard
// output the word list that the board window shows as loaded ("loaded:
// SOWPODS", or "loaded: none") and closes the board window as the user would.
// Without the variable nothing happens.
void QuitAfterStartWhenAsked(TForm3& board, const ProgramState& state);

}  // namespace zelor
