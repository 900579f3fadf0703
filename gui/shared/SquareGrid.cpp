#include "gui/shared/SquareGrid.h"

#include "gui/shared/KeyCharacter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace zelor {
namespace {

const QColor GridLineColour(192, 192, 192);  // silver

}  // namespace

SquareGrid::SquareGrid(int columns, int rows, QSize cellSize, QWidget* parent)
    : QWidget(parent),
      columns_(columns),
      rows_(rows),
      cellSize_(cellSize),
      texts_(static_cast<std::size_t>(columns * rows)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void SquareGrid::SetCellSize(QSize cellSize, int lineWidth) {
    cellSize_ = cellSize;
    lineWidth_ = lineWidth;
    update();
}

QRect SquareGrid::CellRect(int column, int row) const {
    return {column * (cellSize_.width() + lineWidth_), row * (cellSize_.height() + lineWidth_),
            cellSize_.width(), cellSize_.height()};
}

Square SquareGrid::SquareAt(QPoint point) const {
    const int column = std::clamp(point.x() / (cellSize_.width() + lineWidth_), 0, columns_ - 1);
    const int row = std::clamp(point.y() / (cellSize_.height() + lineWidth_), 0, rows_ - 1);
    return {column, row};
}

std::size_t SquareGrid::Index(int column, int row) const {
    return static_cast<std::size_t>(column * rows_ + row);
}

const QString& SquareGrid::Text(int column, int row) const {
    return texts_.at(Index(column, row));
}

void SquareGrid::SetText(int column, int row, const QString& text) {
    texts_.at(Index(column, row)) = text;
    update(CellRect(column, row));
}

void SquareGrid::ClearTexts() {
    std::fill(texts_.begin(), texts_.end(), QString());
    update();
}

void SquareGrid::SetCurrentSquare(Square square) {
    const Square previous = current_;
    current_ = square;
    update(CellRect(previous.column, previous.row));
    update(CellRect(square.column, square.row));
}

void SquareGrid::RedrawCell(int column, int row) {
    repaint(CellRect(column, row));
}

void SquareGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    DrawGridLines(painter);
    if (draw_) {
        for (int column = 0; column < columns_; ++column) {
            for (int row = 0; row < rows_; ++row) {
                const QRect cell = CellRect(column, row);
                if (!event->region().intersects(cell)) continue;
                painter.save();
                painter.setClipRect(cell);
                draw_(painter, cell, column, row);
                painter.restore();
            }
        }
    }
    if (hasFocus()) DrawFocusFrame(painter);
}

void SquareGrid::DrawGridLines(QPainter& painter) const {
    for (int column = 1; column <= columns_; ++column) {
        const int x = CellRect(column, 0).left() - lineWidth_;
        painter.fillRect(x, 0, lineWidth_, height(), GridLineColour);
    }
    for (int row = 1; row <= rows_; ++row) {
        const int y = CellRect(0, row).top() - lineWidth_;
        painter.fillRect(0, y, width(), lineWidth_, GridLineColour);
    }
}

// The platform's dotted focus frame, one pixel inside the current square.
void SquareGrid::DrawFocusFrame(QPainter& painter) const {
    QPen pen(Qt::black, 1);
    pen.setDashPattern({1, 1});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(CellRect(current_.column, current_.row).adjusted(0, 0, -1, -1));
}

void SquareGrid::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(event->key());
    if (const char character = KeyCharacter(*event); character != 0) emit KeyPress(character);
    event->accept();
}

void SquareGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    if (event->button() == Qt::LeftButton) SetCurrentSquare(SquareAt(position));
    emit MousePress(event->button(), position);
}

// The second press of a double-click does not move the current square.
void SquareGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit DoubleClick();
    emit MousePress(event->button(), event->position().toPoint());
}

void SquareGrid::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(event->position().toPoint());
}

void SquareGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update(CellRect(current_.column, current_.row));
}

void SquareGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(CellRect(current_.column, current_.row));
}

}  // namespace zelor
