// The board window's view menu and its zoom: the whole window, controls, fonts,
// squares and images, scaled in logical pixels from its own size (the
// platform's high-DPI scaling applies on top).
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

#include "gui/board/BoardWindow.h"
#include "gui/board/ResultLineDelegate.h"
#include "gui/shared/SquareGrid.h"

namespace {

using zelor::Scaled;
using zelor::ScaledFont;

// A window grown past the screen's edge moves back onto it, as far as it fits.
void FitOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int x =
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y =
        std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top()) window->move(x, y);
}

QAction* MakeViewAction(QMenu* menu, const char* name) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(name);
    return action;
}

}  // namespace

void TForm3::CreateViewMenu() {
    View1 = new QMenu(this);
    View1->setObjectName("View1");
    View1->menuAction()->setObjectName("View1");
    ZoomIn1 = MakeViewAction(View1, "ZoomIn1");
    QList<QKeySequence> zoomIn = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    zoomIn.append(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    ZoomIn1->setShortcuts(zoomIn);
    ZoomOut1 = MakeViewAction(View1, "ZoomOut1");
    ZoomOut1->setShortcuts(QKeySequence::ZoomOut);
    ZoomReset1 = MakeViewAction(View1, "ZoomReset1");
    ZoomReset1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    View1->addSeparator();
    auto* steps = new QActionGroup(View1);
    for (std::size_t i = 0; i < zelor::ZoomSteps.size(); ++i) {
        const int percent = zelor::ZoomSteps[i];
        ZoomStep1[i] = steps->addAction(QString("%1 %").arg(percent));
        ZoomStep1[i]->setObjectName(QString("Zoom%1").arg(percent));
        ZoomStep1[i]->setCheckable(true);
        ZoomStep1[i]->setChecked(percent == zelor::DefaultZoom);
        View1->addAction(ZoomStep1[i]);
    }
    View1->addSeparator();
    UnseenTiles1 = MakeViewAction(View1, "UnseenTiles1");
    menuBar()->addMenu(View1);
}

void TForm3::ConnectViewMenu() {
    connect(ZoomIn1, &QAction::triggered, this,
            [this] { SetZoom(zelor::NextZoomStep(state_.ZoomPercent, +1)); });
    connect(ZoomOut1, &QAction::triggered, this,
            [this] { SetZoom(zelor::NextZoomStep(state_.ZoomPercent, -1)); });
    connect(ZoomReset1, &QAction::triggered, this, [this] { SetZoom(zelor::DefaultZoom); });
    for (std::size_t i = 0; i < zelor::ZoomSteps.size(); ++i) {
        connect(ZoomStep1[i], &QAction::triggered, this,
                [this, percent = zelor::ZoomSteps[i]] { SetZoom(percent); });
    }
    connect(UnseenTiles1, &QAction::triggered, this, [this] {
        TellPositionChanged();
        emit UnseenTilesRequested();
    });
}

void TForm3::ViewMenuTexts() {
    // In the order of the view menu's text table (a menu's title is its action's text).
    const std::array<QAction*, 5> items{View1->menuAction(), ZoomIn1, ZoomOut1, ZoomReset1,
                                        UnseenTiles1};
    for (const auto& row : zelor::ViewMenuTable())
        items.at(static_cast<std::size_t>(row.id))->setText(Text(row.text));
}

// The places and fonts every zoom is computed from, taken at the window's own size.
void TForm3::CaptureZoomBase() {
    for (QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        zoomBase_.controls.push_back(
            {control, control->geometry(), control->minimumWidth(), control->font()});
    }
    zoomBase_.fonts.emplace_back(this, font());
    zoomBase_.fonts.emplace_back(menuBar(), menuBar()->font());
    for (QMenu* menu : findChildren<QMenu*>())
        zoomBase_.fonts.emplace_back(menu, menu->font());
    zoomBase_.toolTipFont = QToolTip::font();
    zoomBase_.clientSize = client_->size();
}

void TForm3::SetZoom(int percent) {
    if (!zelor::IsZoomStep(percent)) percent = zelor::DefaultZoom;
    state_.ZoomPercent = percent;
    for (std::size_t i = 0; i < zelor::ZoomSteps.size(); ++i)
        ZoomStep1[i]->setChecked(zelor::ZoomSteps[i] == percent);
    ZoomIn1->setEnabled(percent != zelor::ZoomSteps.back());
    ZoomOut1->setEnabled(percent != zelor::ZoomSteps.front());
    if (zoomBase_.applied != percent) ApplyZoom();
}

void TForm3::ApplyZoom() {
    const int percent = state_.ZoomPercent;
    zoomBase_.applied = percent;
    for (const auto& [widget, font] : zoomBase_.fonts)
        widget->setFont(ScaledFont(font, percent));
    QToolTip::setFont(ScaledFont(zoomBase_.toolTipFont, percent));
    client_->setFixedSize(Scaled(zoomBase_.clientSize.width(), percent),
                          Scaled(zoomBase_.clientSize.height(), percent));
    for (const zelor::ZoomedControl& control : zoomBase_.controls) {
        control.widget->setFont(ScaledFont(control.font, percent));
        if (control.minimumWidth > 0)
            control.widget->setMinimumWidth(Scaled(control.minimumWidth, percent));
        control.widget->setGeometry(Scaled(control.geometry, percent));
    }
    for (QLabel* label : {Label3, Label5, Label7})
        AutoSize(label);
    // The box's square is the style's own; away from the window's own size it
    // grows with the window.
    CheckBox1->setStyleSheet(percent == zelor::DefaultZoom
                                 ? QString()
                                 : QString("QCheckBox::indicator { width: %1px; height: %1px; }")
                                       .arg(Scaled(12, percent)));
    const zelor::SquarePitch squares = zelor::PitchAt(percent);
    const int cell = squares.Cell();
    StringGrid1->SetCellSize({cell, cell}, squares.line);
    StringGrid2->SetCellSize({cell, Scaled(21, percent) - squares.line}, squares.line);
    StringGrid3->SetCellSize({cell, cell}, squares.line);
    ZoomImages();
    ZoomResults();
    if (BreakdownLine != nullptr) BreakdownLine->setMinimumWidth(client_->width());
    client_->update();
    layout()->activate();
    FitOnScreen(this);
    emit ZoomApplied();
}

// The background scales with the window; the tile and arrow images fill one
// square at every zoom, whatever their size in the file.
void TForm3::ZoomImages() {
    const std::array<QPixmap*, 5> images{&fond_, &bois_, &jaune_, &droite_, &bas_};
    if (!zoomBase_.imagesTaken) {
        for (std::size_t i = 0; i < images.size(); ++i)
            zoomBase_.images[i] = *images[i];
        zoomBase_.imagesTaken = true;
    }
    const int percent = state_.ZoomPercent;
    const double squareScale = zelor::PitchAt(percent).Cell() / 15.0;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QPixmap& base = zoomBase_.images[i];
        if (base.isNull() || percent == zelor::DefaultZoom) {
            *images[i] = base;
            continue;
        }
        const double scale = i == 0 ? percent / 100.0 : squareScale;
        *images[i] = base.scaled(qRound(base.width() * scale), qRound(base.height() * scale),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
}

void TForm3::ZoomResults() {
    static_cast<zelor::ResultLineDelegate*>(ListBox1->itemDelegate())
        ->SetLineHeight(Scaled(zelor::ResultLineHeight, state_.ZoomPercent));
    const QFontMetrics metrics(ListBox1->font());
    resultsScrollWidth_ = 0;
    for (int row = 0; row < ListBox1->count(); ++row) {
        resultsScrollWidth_ =
            std::max(resultsScrollWidth_, metrics.horizontalAdvance(ListBox1->item(row)->text()));
    }
    ListBox1->doItemsLayout();
}
