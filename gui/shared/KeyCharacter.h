// The character a key types, as the one byte the window's key handlers compare.
#pragma once

#include <QKeyEvent>

namespace zelor {

// Enter 13, Escape 27, an ASCII character as it is, any other character 0x7F
// (neither a letter nor a space); 0 for a key that types nothing (arrows, Shift).
inline char KeyCharacter(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return '\r';
        case Qt::Key_Escape:
            return '\x1b';
        default:
            break;
    }
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const char16_t unit = text.front().unicode();
    return unit < 0x80 ? static_cast<char>(unit) : '\x7f';
}

}  // namespace zelor
