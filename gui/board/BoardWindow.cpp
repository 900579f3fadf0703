// The board window's creation sequence, new game, closing and event routing.
#include "gui/board/BoardWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <array>
#include <utility>

#include "gui/shared/KeyCharacter.h"
#include "gui/shared/PlatformServices.h"
#include "gui/shared/SquareGrid.h"

TForm3::TForm3(zelor::ProgramState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName("Form3");
    setWindowTitle("LE ZELOR ..... !");
    // Fixed size: single border, system menu and minimise box, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QFont windowFont = font();
    windowFont.setPointSize(8);
    setFont(windowFont);

    client_ = new QWidget(this);
    client_->setObjectName("Form3Client");
    client_->setFixedSize(269, 376);
    client_->installEventFilter(this);
    setCentralWidget(client_);
    CreateControls(client_);
    CreateMenu();
    CreatePositionMenu();
    CreateViewMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(514, 11);
    CaptureZoomBase();
    ConnectControls();
    ConnectViewMenu();
    ConnectPreview();
    SetTabOrder();
    Edit2->setFocus();
    FormCreate();
}

// The controls go before the window's own object does: no focus change of
// theirs, nor the results list emptying as it goes, may reach the handlers.
TForm3::~TForm3() {
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(ListBox1->model(), nullptr, this, nullptr);
    disconnect(ListBox1, nullptr, this, nullptr);
    // The undo history outlives this part of the window and signals as it empties.
    disconnect(undoStack_, nullptr, this, nullptr);
}

void TForm3::FormCreate() {
    zelor::platform::ReadSettings(state_);
    state_.words.Clear();
    LoadStartupWordList();
    BoardWindowTexts();
    display_ = {};
    colours_ = {};
    state_.board.SetPremiumMap(zelor::StandardPremiumLayout);
    NewGame();
    FillRulers();
    LoadImages();
    SetZoom(state_.ZoomPercent);
}

// A failed load is silent here: no check mark, no letter values; the first
// search reports that no list is loaded.
void TForm3::LoadStartupWordList() {
    if (state_.words.index == zelor::WordListIndex::None) return;
    if (!state_.words.LoadWordList()) return;
    checkedList_ = state_.words.index;
    ShowListCheckMark();
    state_.board.SelectLetterValues(static_cast<zelor::WordListIndex>(state_.words.index));
}

void TForm3::FillRulers() {
    static constexpr std::string_view RowLetters = "ABCDEFGHIJKLMNO";
    for (int i = 1; i <= zelor::BoardSize; ++i) {
        StringGrid2->SetText(i - 1, 0, QString::number(i));
        StringGrid3->SetText(0, i - 1, QString(QChar(RowLetters[i - 1])));
    }
}

// The images in their order; the first one that cannot be read is reported and
// the ones after it are not loaded.
void TForm3::LoadImages() {
    const std::array<std::pair<const char*, QPixmap*>, 5> images{{
        {"fond.bmp", &fond_},
        {"bois.bmp", &bois_},
        {"jaune.bmp", &jaune_},
        {"droite.bmp", &droite_},
        {"bas.bmp", &bas_},
    }};
    for (const auto& [name, pixmap] : images) {
        QImage image;
        if (!zelor::platform::LoadImageOrReport(this, state_.installedFile(name), image)) return;
        *pixmap = QPixmap::fromImage(image);
    }
}

void TForm3::NewGame() {
    ClearPreview();
    KeepOnTop();
    display_.Direction = zelor::TypingDirection::Horizontal;
    display_.CursorHidden = false;
    display_.TypingCursor = {zelor::NoCursor, zelor::NoCursor};
    Edit1->clear();
    Edit2->clear();
    Label6->clear();
    ListBox1->clear();
    ListBox2->clear();
    state_.request.Store.Clear();
    state_.board.NewGame();
    StringGrid1->ClearTexts();
    TellPositionChanged();
}

void TForm3::FormPaint() {
    if (fond_.isNull()) return;
    QPainter painter(client_);
    painter.fillRect(client_->rect(), QBrush(fond_));
}

void TForm3::SetDefaultListSource(std::function<QString()> source) {
    defaultListSource_ = std::move(source);
}

// Closing the board window ends the run: the settings are stored, with the
// default list named by the preferences window's box.
void TForm3::closeEvent(QCloseEvent* event) {
    if (searchRunning_) state_.board.StopRequested = true;
    const QString defaultList = defaultListSource_ ? defaultListSource_() : QString();
    zelor::platform::WriteSettings(state_, defaultList.toStdString());
    event->accept();
}

// Leaving a control for another control of this window (not for another
// window or a menu) is that control's exit.
void TForm3::OnFocusChanged(QWidget* old, QWidget* now) {
    if (old == nullptr || now == nullptr || now->window() != this) return;
    const std::array<std::pair<QWidget*, void (TForm3::*)()>, 3> exits{{
        {StringGrid1, &TForm3::StringGrid1Exit},
        {Button2, &TForm3::Button2Exit},
        {Edit1, &TForm3::Edit1Exit},
    }};
    for (const auto& [control, handler] : exits) {
        if (old == control) (this->*handler)();
    }
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
            if (watched == client_) FormPaint();
            return false;
        case QEvent::ToolTip:
            // Of the hints, only the 7/8 caption's and the results list's are shown.
            return watched != Label7 && watched != ListBox1 && watched != ListBox1->viewport();
        case QEvent::KeyPress: {
            const char key = zelor::KeyCharacter(*static_cast<QKeyEvent*>(event));
            if (key == 0) return false;
            if (watched == Edit2) return Edit2KeyPress(key);
            if (watched == CheckBox1) CheckBox1KeyPress(key);
            if (watched == ListBox1) ListBox1KeyPress(key);
            return false;
        }
        case QEvent::MouseButtonDblClick:
            if (watched == ListBox1->viewport()) ListBox1DblClick();
            return false;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (watched == Label5 && mouse->button() == Qt::LeftButton &&
                Label5->rect().contains(mouse->position().toPoint())) {
                Label5Click();
            }
            return false;
        }
        default:
            return false;
    }
}
