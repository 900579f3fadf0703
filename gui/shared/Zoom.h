// Lengths and fonts of a window's own size at a zoom (in percent), for the
// windows that follow the board window's zoom.
#pragma once

#include <QFont>
#include <QRect>

namespace zelor {

// A length of the window's own size at a zoom, rounded to the nearest pixel.
constexpr int Scaled(int length, int percent) {
    return (length * percent + 50) / 100;
}

inline QRect Scaled(QRect rect, int percent) {
    return {Scaled(rect.x(), percent), Scaled(rect.y(), percent), Scaled(rect.width(), percent),
            Scaled(rect.height(), percent)};
}

inline QFont ScaledFont(QFont font, int percent) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(Scaled(font.pixelSize(), percent));
    } else {
        font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    }
    return font;
}

}  // namespace zelor
