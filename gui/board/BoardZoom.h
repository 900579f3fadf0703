// What the board window's zoom scales from: the places, minimum widths and
// fonts of its controls at the window's own size, and its images as loaded.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>

#include <array>
#include <vector>

#include "gui/shared/Zoom.h"
#include "settings/Settings.h"

class QWidget;

namespace zelor {

struct ZoomedControl {
    QWidget* widget = nullptr;
    QRect geometry;
    int minimumWidth = 0;  // 0 for a control that does not size itself to its text
    QFont font;
};

struct BoardZoomBase {
    std::vector<ZoomedControl> controls;
    // Fonts of the window, its menu bar and its menus.
    std::vector<std::pair<QWidget*, QFont>> fonts;
    QFont toolTipFont;  // the program's tooltips follow the board window
    QSize clientSize;
    std::array<QPixmap, 5> images;
    bool imagesTaken = false;
    int applied = DefaultZoom;  // the zoom the window is drawn at
};

// The board's squares at a zoom: one square and its grid line every `pitch`
// pixels (16 at the window's own size), the line `line` pixels wide.
struct SquarePitch {
    int pitch;
    int line;
    int Cell() const { return pitch - line; }
};
constexpr SquarePitch PitchAt(int percent) {
    const int line = Scaled(1, percent);
    return {Scaled(16, percent), line < 1 ? 1 : line};
}

}  // namespace zelor
