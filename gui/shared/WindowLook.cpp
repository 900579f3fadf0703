// Fonts and placement shared by the program's fixed-size windows.
#include <QApplication>
#include <QWidget>

#include "gui/shared/PlatformServices.h"

namespace zelor::platform {

QFont DesignFont(int pointSize, bool bold) {
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

void PlaceFixedWindow(QWidget* window, QPoint position, QSize clientSize) {
    window->setFixedSize(clientSize);
    window->move(position);
}

}  // namespace zelor::platform
