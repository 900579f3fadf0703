// The five windows of the program, created once at start in this order: board,
// manual, tests, About, preferences. Each window reaches the others through this
// set (a window only uses another from its commands, after all are created).
#pragma once

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

namespace zelor {

struct WindowSet {
    TForm3* board = nullptr;        // main window
    TForm1* manual = nullptr;       // manual window (hidden at start)
    TForm2* tests = nullptr;        // test window (hidden at start)
    TForm4* about = nullptr;        // About window (modal)
    TForm5* preferences = nullptr;  // preferences window (modal)
};

}  // namespace zelor
