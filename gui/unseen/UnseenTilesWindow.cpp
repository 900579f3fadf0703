#include "gui/unseen/UnseenTilesWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <optional>

#include "engine/UnseenTiles.h"
#include "gui/shared/PlatformServices.h"
#include "gui/shared/TextBytes.h"
#include "gui/shared/Zoom.h"
#include "settings/LanguageTables.h"

namespace {

// The counts sit in this many columns of name and number.
constexpr int Columns = 3;

QLabel* MakeLabel(QWidget* parent, const QString& name, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

}  // namespace

UnseenTilesWindow::UnseenTilesWindow(zelor::ProgramState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state) {
    setObjectName("UnseenTiles");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    const int rows = (CountCount + Columns - 1) / Columns;
    for (int i = 0; i < CountCount; ++i) {
        Names[i] = MakeLabel(this, QString("Name%1").arg(i), Qt::AlignLeft);
        Counts[i] = MakeLabel(this, QString("Count%1").arg(i), Qt::AlignRight);
        Counts[i]->setMinimumWidth(24);
        grid->addWidget(Names[i], i % rows, 2 * (i / rows));
        grid->addWidget(Counts[i], i % rows, 2 * (i / rows) + 1);
    }
    Total = MakeLabel(this, "Total", Qt::AlignLeft);
    Warning = MakeLabel(this, "Warning", Qt::AlignLeft);
    Warning->setWordWrap(true);
    Warning->setStyleSheet("color: red");
    Warning->hide();
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(Total);
    column->addWidget(Warning);
    column->setSizeConstraint(QLayout::SetFixedSize);
    baseFont_ = font();
    UnseenTexts();
}

QString UnseenTilesWindow::Text(zelor::UnseenTextId id) const {
    return zelor::platform::Utf8Text(zelor::UnseenText(id, state_.LanguageFlag));
}

void UnseenTilesWindow::ShowPosition(const QString& rackText) {
    rack_ = rackText;
    Refresh();
}

void UnseenTilesWindow::UnseenTexts() {
    setWindowTitle(Text(zelor::UnseenTextId::Caption));
    for (int i = 0; i < BlankIndex; ++i)
        Names[i]->setText(QString(QChar('A' + i)));
    Names[BlankIndex]->setText(Text(zelor::UnseenTextId::Blank));
    Warning->setText(Text(zelor::UnseenTextId::Warning));
    Refresh();
}

void UnseenTilesWindow::Open() {
    FollowZoom();
    show();
    raise();
    activateWindow();
}

void UnseenTilesWindow::FollowZoom() {
    setFont(zelor::ScaledFont(baseFont_, state_.ZoomPercent));
}

// Without a loaded list there is no set to count from: the counts are empty.
void UnseenTilesWindow::Refresh() {
    const std::optional<zelor::TileCounts> set =
        state_.words.IsLoaded() ? zelor::TileSetOf(state_.words.index) : std::nullopt;
    if (!set) {
        for (QLabel* count : Counts)
            count->clear();
        Total->setText(Text(zelor::UnseenTextId::NoList));
        Warning->hide();
        return;
    }
    const zelor::TileCounts unseen =
        zelor::UnseenTiles(*set, state_.board, zelor::TextBytes(rack_));
    bool negative = false;
    for (int i = 0; i < CountCount; ++i) {
        const int count = i == BlankIndex ? unseen.blanks : unseen.letters[i];
        negative = negative || count < 0;
        Counts[i]->setText(QString::number(count));
        Counts[i]->setStyleSheet(count < 0 ? "color: red; font-weight: bold" : "");
    }
    Total->setText(Text(zelor::UnseenTextId::Total).arg(unseen.Total()));
    Warning->setVisible(negative);
}
