// Editing the board by keyboard and mouse: letters, erasing, blanks, the typing
// cursor and its direction. Every change to a square goes through the board
// state's writers, which keep the line summaries, the letter count and the
// cross-check cache right.
#include <QLabel>
#include <QLineEdit>

#include "gui/board/BoardWindow.h"
#include "gui/shared/SquareGrid.h"
#include "wordlist/LetterCodes.h"

namespace {

using zelor::BoardSize;
using zelor::Square;
using zelor::TypingDirection;

constexpr Square NoSquare{zelor::NoCursor, zelor::NoCursor};

char UpperAscii(char key) {
    return key >= 'a' && key <= 'z' ? static_cast<char>(key - 32) : key;
}

int Wrap(int index) {
    return (index + BoardSize) % BoardSize;
}

// The square `steps` further along the direction, wrapping within the line.
Square Along(Square square, TypingDirection direction, int steps) {
    if (direction == TypingDirection::Horizontal) return {Wrap(square.column + steps), square.row};
    return {square.column, Wrap(square.row + steps)};
}

TypingDirection Toggled(TypingDirection direction) {
    return direction == TypingDirection::Horizontal ? TypingDirection::Vertical
                                                    : TypingDirection::Horizontal;
}

}  // namespace

// The arrow goes from the cursor square (the cursor itself stays where it is).
void TForm3::HideCursorArrow() {
    if (!display_.HasCursor()) return;
    display_.CursorHidden = true;
    StringGrid1->RedrawCell(display_.TypingCursor.column, display_.TypingCursor.row);
}

// No cursor any more; its square is drawn again without the arrow.
void TForm3::ForgetCursor() {
    if (!display_.HasCursor()) return;
    StringGrid1->update(
        StringGrid1->CellRect(display_.TypingCursor.column, display_.TypingCursor.row));
    display_.TypingCursor = NoSquare;
}

void TForm3::ShowSquareText(int column, int row) {
    const std::uint8_t code = state_.board.Letter(column, row);
    StringGrid1->SetText(column, row,
                         state_.board.HasLetter(column, row) ? QString(QChar(code)) : QString());
}

// A new letter on an empty square is an ordinary tile worth its value; on an
// occupied square a blank stays a blank under its new letter.
void TForm3::WriteSquare(int column, int row, char letter) {
    zelor::BoardState& board = state_.board;
    const std::uint8_t code = zelor::EncodeLetter(letter);
    const bool keepsBlank = board.HasLetter(column, row) && board.TileValue(column, row) == 0;
    ClearPreview();
    board.PutTile(column, row, code, keepsBlank ? 0 : board.LetterValue(code));
    ShowSquareText(column, row);
    TellPositionChanged();
}

void TForm3::EraseSquare(int column, int row) {
    ClearPreview();
    state_.board.EraseTile(column, row);
    ShowSquareText(column, row);
    TellPositionChanged();
}

void TForm3::StringGrid1KeyPress(char key) {
    if (RefuseWhileSearching()) return;
    const zelor::EditRecorder step = RecordEdit();
    KeepOnTop();
    const auto [column, row] = StringGrid1->CurrentSquare();
    char typed = UpperAscii(key);
    if (key == '\r' || key == '\x1b') {
        HideCursorArrow();
        if (key == '\r') {
            ForgetCursor();
            display_.Direction = TypingDirection::Horizontal;
            RunSearch();
            return;
        }
        typed = ' ';  // Escape erases like the space bar
    }
    const bool erase = typed == ' ';
    if (erase) {
        EraseSquare(column, row);
    } else if (zelor::IsCapital(typed)) {
        WriteSquare(column, row, typed);
    } else {
        return;
    }
    ForgetCursor();
    AdvanceAfterWrite(column, row, erase);
}

// After an erase: one square on. After a letter: the next empty square of the
// line, searching on from the letter and then from the line's start; in a full
// line one square on, without cursor. The arrow shows on the new cursor only if
// it was not hidden before the key.
void TForm3::AdvanceAfterWrite(int column, int row, bool erased) {
    const Square written{column, row};
    const TypingDirection direction = display_.Direction;
    const zelor::BoardState& board = state_.board;
    const int lineCount = direction == TypingDirection::Horizontal
                              ? board.RowSummary(row).count
                              : board.ColumnSummary(column).count;
    if (erased || lineCount == BoardSize) {
        StringGrid1->SetCurrentSquare(Along(written, direction, 1));
        return;
    }
    for (int steps = 1; steps < BoardSize; ++steps) {
        const Square next = Along(written, direction, steps);
        if (board.HasLetter(next.column, next.row)) continue;
        display_.TypingCursor = next;
        StringGrid1->SetCurrentSquare(next);
        return;
    }
}

void TForm3::StringGrid1KeyDown(int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) {
        return;
    }
    if (RefuseWhileSearching()) return;
    HideCursorArrow();
    auto [column, row] = StringGrid1->CurrentSquare();
    const bool horizontal = display_.Direction == TypingDirection::Horizontal;
    switch (key) {
        case Qt::Key_Up:
            row = Wrap(row - 1);
            break;
        case Qt::Key_Left:
            column = Wrap(column - 1);
            break;
        case Qt::Key_Down:
            // Down first turns a horizontal cursor downwards, then moves.
            if (horizontal) {
                display_.Direction = TypingDirection::Vertical;
            } else {
                row = Wrap(row + 1);
            }
            break;
        default:  // Right
            if (!horizontal) {
                display_.Direction = TypingDirection::Horizontal;
            } else {
                column = Wrap(column + 1);
            }
            break;
    }
    const bool empty = !state_.board.HasLetter(column, row);
    display_.TypingCursor = empty ? Square{column, row} : NoSquare;
    display_.CursorHidden = !empty;
    StringGrid1->RedrawCell(column, row);
    StringGrid1->SetCurrentSquare({column, row});
}

// A left press on a letter switches its tile between blank and ordinary; on an
// empty square it places the cursor there, or turns it when it is there already.
void TForm3::StringGrid1MouseDown(Qt::MouseButton button, QPoint position) {
    KeepOnTop();
    const Square square = StringGrid1->SquareAt(position);
    if (button != Qt::LeftButton) return;
    if (RefuseWhileSearching()) return;
    const zelor::EditRecorder step = RecordEdit(zelor::ChangeKind::Press);
    if (display_.HasCursor() && display_.TypingCursor != square) {
        display_.CursorHidden = true;
        StringGrid1->RedrawCell(display_.TypingCursor.column, display_.TypingCursor.row);
    }
    if (state_.board.HasLetter(square.column, square.row)) {
        ClearPreview();
        state_.board.ToggleBlank(square.column, square.row);
        TellPositionChanged();
        display_.CursorHidden = true;
        StringGrid1->RedrawCell(square.column, square.row);
        ForgetCursor();
        return;
    }
    if (display_.TypingCursor == square) {
        display_.Direction = Toggled(display_.Direction);
    } else {
        display_.Direction = TypingDirection::Horizontal;
        display_.TypingCursor = square;
    }
    display_.CursorHidden = false;
    StringGrid1->RedrawCell(square.column, square.row);
}

void TForm3::StringGrid1DblClick() {
    if (searchRunning_) return;  // the press that comes with it is refused
    display_.Direction = Toggled(display_.Direction);
    StringGrid1MouseDown(Qt::LeftButton, display_.LastPointer);
}

void TForm3::StringGrid1MouseMove(QPoint position) {
    display_.LastPointer = position;
}

void TForm3::StringGrid1Exit() {
    HideCursorArrow();
    ForgetCursor();
    display_.Direction = TypingDirection::Horizontal;
}

bool TForm3::Edit2KeyPress(char key) {
    KeepOnTop();
    if (key == '\r') {
        RunSearch();
        return true;
    }
    if (key == '\x1b') {
        Edit2->clear();
        return true;
    }
    return false;
}

void TForm3::CheckBox1KeyPress(char key) {
    KeepOnTop();
    if (key == '\r') RunSearch();
}

void TForm3::Edit1Exit() {
    KeepOnTop();
    Label4->setText(QString::fromUtf8("VÉRIFICATION"));
}
