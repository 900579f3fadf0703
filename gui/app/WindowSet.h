// The windows of the program, created once at start in this order: board,
// manual, tests, About, preferences, unseen tiles, board picture. No window knows another: each
// tells what happened through its signals, and ConnectWindows says what the others do then.
#pragma once

#include <memory>

class QWidget;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class BoardPictureDialog;
class UnseenTilesWindow;

namespace zelor {

struct ProgramState;

// The application's title, shown on the taskbar.
inline constexpr const char* ApplicationTitle = "ZoRized";

struct WindowSet {
    TForm3* board = nullptr;                // main window
    TForm1* manual = nullptr;               // manual window (hidden at start)
    TForm2* tests = nullptr;                // test window (hidden at start)
    TForm4* about = nullptr;                // About window (modal)
    TForm5* preferences = nullptr;          // preferences window (modal)
    UnseenTilesWindow* unseen = nullptr;    // tiles not yet seen (hidden at start)
    BoardPictureDialog* picture = nullptr;  // a board read from a picture (modal)
};

// Connects the signals of the windows present in the set (a test may leave some
// out) to what the other windows do in answer. Connecting the same set again
// adds nothing.
void ConnectWindows(const WindowSet& set);

// Owns the windows of one run. Creating it creates the windows in order,
// each constructor running that window's FormCreate to its end before the next
// window exists; all are hidden, and connected once all exist. They are
// destroyed in the reverse order.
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
    std::unique_ptr<UnseenTilesWindow> unseen_;
    std::unique_ptr<BoardPictureDialog> picture_;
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
