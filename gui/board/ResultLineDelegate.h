// Draws a line of the results list: white, black text from the item's left and
// top edges exactly as stored (leading spaces included), selected or not; the
// focused line gets the focus frame. Every line is one list row high (13 pixels
// at the window's own size) and as wide as the list's scroll width, so that the
// widest line can be scrolled into view.
#pragma once

#include <QStyledItemDelegate>

namespace zelor {

inline constexpr int ResultLineHeight = 13;

class ResultLineDelegate : public QStyledItemDelegate {
  public:
    ResultLineDelegate(const int& scrollWidth, QObject* parent)
        : QStyledItemDelegate(parent), scrollWidth_(scrollWidth) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The row height at the window's zoom.
    void SetLineHeight(int height) { lineHeight_ = height; }

  private:
    const int& scrollWidth_;
    int lineHeight_ = ResultLineHeight;
};

}  // namespace zelor
