// A grid of equal squares with 1-pixel lines after each column and row, drawn
// square by square by its owner: the board and its two rulers. It keeps one text
// per square and a current square (moved by a left press), draws the focus frame
// on the current square while it has the focus, and reports keys and pointer
// events to its owner, which does all the editing.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "engine/BoardEdits.h"

namespace zelor {

class SquareGrid : public QWidget {
    Q_OBJECT

  public:
    using DrawCell = std::function<void(QPainter&, const QRect&, int column, int row)>;

    SquareGrid(int columns, int rows, QSize cellSize, QWidget* parent = nullptr);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    // New square size and grid-line width (the grid is redrawn; its own size is
    // its owner's to set).
    void SetCellSize(QSize cellSize, int lineWidth);
    // The square's own pixels, without the grid line after it.
    QRect CellRect(int column, int row) const;
    // The square under a point; a point on a grid line belongs to the square
    // before it, points past the last square to the last one.
    Square SquareAt(QPoint point) const;

    const QString& Text(int column, int row) const;
    void SetText(int column, int row, const QString& text);
    void ClearTexts();

    Square CurrentSquare() const { return current_; }
    void SetCurrentSquare(Square square);

    void SetDrawCell(DrawCell draw) { draw_ = std::move(draw); }
    // Draws one square at once (not at the next paint).
    void RedrawCell(int column, int row);

  signals:
    // Every key first (the key code), then its character when it has one.
    void KeyDown(int key);
    void KeyPress(char character);
    // A press of any button; a left press has made its square current before.
    void MousePress(Qt::MouseButton button, QPoint position);
    // The second left press of a double-click, before its MousePress.
    void DoubleClick();
    void MouseMove(QPoint position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    std::size_t Index(int column, int row) const;
    void DrawGridLines(QPainter& painter) const;
    void DrawFocusFrame(QPainter& painter) const;

    int columns_;
    int rows_;
    QSize cellSize_;
    int lineWidth_ = 1;
    std::vector<QString> texts_;
    Square current_;
    DrawCell draw_;
};

}  // namespace zelor
