// The selected results line shown before it is placed: its new tiles
// highlighted on the board, and how its score is made, as the item's tooltip
// and on a line under the window. Every change of the board, the rack or the
// list is told to the other windows.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStatusBar>

#include <optional>

#include "engine/ScoreBreakdown.h"
#include "gui/board/BoardWindow.h"
#include "gui/shared/SquareGrid.h"
#include "gui/shared/TextBytes.h"
#include "settings/ScoreBreakdownText.h"

namespace {

const QColor PreviewHighlight(0, 190, 255, 100);
const QColor PreviewFrame(0, 90, 220);
const QColor PreviewLetter(0, 0, 128);

}  // namespace

void TForm3::ConnectPreview() {
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm3::ShowSelectedLine);
    // Emptying the list drops its selection without telling it.
    connect(ListBox1->model(), &QAbstractItemModel::modelReset, this, &TForm3::ClearPreview);
    connect(Edit2, &QLineEdit::textChanged, this, &TForm3::TellPositionChanged);
}

void TForm3::ShowSelectedLine() {
    ClearPreview();
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (selected.isEmpty()) return;
    QListWidgetItem* item = selected.front();
    const std::string line = zelor::TextBytes(item->text());
    preview_.Show(state_.board, line);
    StringGrid1->update();
    const std::optional<zelor::ScoreBreakdown> breakdown =
        zelor::BreakDownScore(state_.board, line);
    if (!breakdown) return;
    const QString text =
        QString::fromUtf8(zelor::ScoreBreakdownText(*breakdown, state_.LanguageFlag));
    item->setToolTip(text);
    ShowBreakdown(text);
}

void TForm3::ClearPreview() {
    if (!preview_.Empty()) {
        preview_.Clear();
        StringGrid1->update();
    }
    for (int row = 0; row < ListBox1->count(); ++row) {
        if (!ListBox1->item(row)->toolTip().isEmpty()) ListBox1->item(row)->setToolTip(QString());
    }
    ShowBreakdown(QString());
}

// The line lives in the status bar, made at the first breakdown and hidden
// without one, so that the window keeps its own size until a line is chosen.
void TForm3::ShowBreakdown(const QString& text) {
    if (text.isEmpty()) {
        if (BreakdownLine != nullptr) statusBar()->hide();
        return;
    }
    if (BreakdownLine == nullptr) {
        BreakdownLine = new QLabel(this);
        BreakdownLine->setObjectName("BreakdownLine");
        BreakdownLine->setWordWrap(true);
        BreakdownLine->setMinimumWidth(client_->width());
        statusBar()->setSizeGripEnabled(false);
        statusBar()->addWidget(BreakdownLine, 1);
    }
    BreakdownLine->setText(text);
    statusBar()->show();
}

void TForm3::DrawPreviewTile(QPainter& painter, const QRect& rect,
                             const zelor::PreviewTile& tile) const {
    const QPixmap& image = tile.blank ? jaune_ : bois_;
    painter.setBrushOrigin(rect.topLeft());
    painter.fillRect(rect, image.isNull() ? QBrush(Qt::white) : QBrush(image));
    painter.fillRect(rect, PreviewHighlight);
    const int frame = zelor::PitchAt(state_.ZoomPercent).line;
    painter.setPen(QPen(PreviewFrame, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect).adjusted(frame / 2.0, frame / 2.0, -frame / 2.0, -frame / 2.0));
    painter.setPen(PreviewLetter);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QString(QChar(tile.letter)));
}

void TForm3::TellPositionChanged() {
    emit PositionChanged(Edit2->text());
}
