// Drawing of the board squares and the ruler cells, and the colour commands.
#include <QColorDialog>
#include <QPainter>

#include <array>

#include "gui/board/BoardWindow.h"
#include "gui/shared/SquareGrid.h"

namespace {

using zelor::BoardColours;

// The colour of each premium kind, indexed by PremiumKind (None has none).
constexpr std::array<QColor BoardColours::*, 5> PremiumColours{
    nullptr,
    &BoardColours::DoubleLetterColour,
    &BoardColours::TripleLetterColour,
    &BoardColours::DoubleWordColour,
    &BoardColours::TripleWordColour,
};

// A tiled image, starting at the square's corner; a missing image leaves the
// brush plain white.
QBrush Pattern(const QPixmap& image) {
    return image.isNull() ? QBrush(Qt::white) : QBrush(image);
}

void FillCell(QPainter& painter, const QRect& rect, const QBrush& brush, const QString& text) {
    painter.setBrushOrigin(rect.topLeft());
    painter.fillRect(rect, brush);
    painter.setPen(Qt::black);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
}

}  // namespace

// The premium colour, then the tile (wood, or yellow for a blank), then the
// cursor arrow, each replacing the one before; the text centred on top. A new
// tile of the selected line shows instead, highlighted.
void TForm3::DrawSquare(QPainter& painter, const QRect& rect, int column, int row) const {
    if (const zelor::PreviewTile* tile = preview_.TileAt(column, row)) {
        DrawPreviewTile(painter, rect, *tile);
        return;
    }
    const zelor::BoardState& board = state_.board;
    QBrush brush(Qt::white);
    if (const auto colour =
            PremiumColours.at(static_cast<std::size_t>(board.Premium(column, row)))) {
        brush = QBrush(colours_.*colour);
    }
    if (board.HasLetter(column, row)) {
        brush = Pattern(board.TileValue(column, row) > 0 ? bois_ : jaune_);
    }
    if (display_.ShowsArrowOn(column, row)) {
        brush = Pattern(display_.Direction == zelor::TypingDirection::Horizontal ? droite_ : bas_);
    }
    FillCell(painter, rect, brush, StringGrid1->Text(column, row));
}

void TForm3::StringGrid2DrawCell(QPainter& painter, const QRect& rect, int column, int row) const {
    FillCell(painter, rect, colours_.HorizontalRulerColour, StringGrid2->Text(column, row));
}

void TForm3::StringGrid3DrawCell(QPainter& painter, const QRect& rect, int column, int row) const {
    FillCell(painter, rect, colours_.VerticalRulerColour, StringGrid3->Text(column, row));
}

// The standard colour dialog, starting from black (the setting is not
// preselected); a confirmed colour is stored and its grid redrawn.
void TForm3::ChooseColour(QColor& setting, zelor::SquareGrid* grid) {
    QColorDialog dialog(Qt::black, this);
    if (dialog.exec() != QDialog::Accepted) return;
    setting = dialog.selectedColor();
    grid->update();
}

void TForm3::Lettres1Click() {
    ChooseColour(colours_.VerticalRulerColour, StringGrid3);
}
void TForm3::Chiffres1Click() {
    ChooseColour(colours_.HorizontalRulerColour, StringGrid2);
}
void TForm3::Lettres2Click() {
    ChooseColour(colours_.DoubleLetterColour, StringGrid1);
}
void TForm3::Lettrestriples1Click() {
    ChooseColour(colours_.TripleLetterColour, StringGrid1);
}
void TForm3::Motsdoubles1Click() {
    ChooseColour(colours_.DoubleWordColour, StringGrid1);
}
void TForm3::Motstriples1Click() {
    ChooseColour(colours_.TripleWordColour, StringGrid1);
}
void TForm3::WildCards1Click() {
    ChooseColour(colours_.WildCardColour, StringGrid1);
}
void TForm3::Pastilles1Click() {
    ChooseColour(colours_.GameLetterColour, StringGrid1);
}

void TForm3::Dfaut1Click() {
    colours_ = {};
    for (zelor::SquareGrid* grid : {StringGrid1, StringGrid2, StringGrid3})
        grid->update();
}
