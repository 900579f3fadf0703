// What the board drawing reads besides the game: the typing cursor with its
// direction, and the colours of the premium squares and of the rulers.
#pragma once

#include <QColor>
#include <QPoint>

#include <cstdint>

#include "engine/BoardEdits.h"

namespace zelor {

inline constexpr int NoCursor = 100;

enum class TypingDirection : std::uint8_t { Vertical = 0, Horizontal = 1 };

struct BoardDisplayState {
    // The square that shows the arrow; only ever an empty square, or
    // (NoCursor, NoCursor) when no arrow is placed.
    Square TypingCursor{NoCursor, NoCursor};
    TypingDirection Direction = TypingDirection::Horizontal;
    // While set, the TypingCursor square is drawn without its arrow.
    bool CursorHidden = false;
    // The last pointer position over the board, in board pixels.
    QPoint LastPointer{0, 0};

    bool HasCursor() const { return TypingCursor.column != NoCursor; }
    bool ShowsArrowOn(int column, int row) const {
        return !CursorHidden && TypingCursor == Square{column, row};
    }
};

// A colour written the Windows way: 0x00BBGGRR.
constexpr QRgb FromWindowsColour(std::uint32_t colour) {
    return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

// Only the premium and ruler colours are drawn; WildCard and GameLetter are kept
// for their (hidden) menu commands. Never stored: every run starts with these.
struct BoardColours {
    QColor VerticalRulerColour = FromWindowsColour(0x00F0CAA6);
    QColor WildCardColour = FromWindowsColour(0x0000FFFF);
    QColor HorizontalRulerColour = FromWindowsColour(0x00C0DCC0);
    QColor GameLetterColour = FromWindowsColour(0x00C0DCC0);
    QColor TripleWordColour = FromWindowsColour(0x000000FF);
    QColor DoubleWordColour = FromWindowsColour(0x00C0C0FF);
    QColor TripleLetterColour = FromWindowsColour(0x00FF8533);
    QColor DoubleLetterColour = FromWindowsColour(0x00FFBF95);

    bool operator==(const BoardColours&) const = default;
};

}  // namespace zelor
