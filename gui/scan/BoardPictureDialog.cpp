#include "gui/scan/BoardPictureDialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>

#include <algorithm>

#include "gui/shared/CapitalsValidator.h"
#include "gui/shared/PlatformServices.h"
#include "gui/shared/SquareGrid.h"
#include "settings/ProgramState.h"

namespace {

using zelor::BoardSize;

// The picture is scaled to fit this square; the board's squares are this size.
constexpr int PictureSide = 420;
constexpr int SquareSide = 25;

const QColor EmptyColour(255, 255, 255);
const QColor TileColour(250, 232, 180);
const QColor UnsureColour(255, 165, 0);
const QColor BlankLetterColour(0, 70, 200);
const QColor CornerColour(0, 200, 60);
const QColor RulerColour(215, 230, 215);

bool IsSmallLetter(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsLetter(char c) {
    return IsSmallLetter(c) || (c >= 'A' && c <= 'Z');
}

std::size_t IndexOf(int column, int row) {
    return static_cast<std::size_t>(row * BoardSize + column);
}

// A ruler as the board window has them: the columns 1 to 15 across, or the
// rows A to O down, so that a square read is easy to find on the board.
zelor::SquareGrid* MakeRuler(QWidget* parent, bool across) {
    constexpr int Depth = 16;
    const QSize cell = across ? QSize(SquareSide, Depth) : QSize(Depth, SquareSide);
    auto* ruler =
        new zelor::SquareGrid(across ? BoardSize : 1, across ? 1 : BoardSize, cell, parent);
    ruler->setFixedSize(across ? BoardSize * (SquareSide + 1) : Depth + 1,
                        across ? Depth + 1 : BoardSize * (SquareSide + 1));
    ruler->SetDrawCell([across](QPainter& painter, const QRect& rect, int column, int row) {
        painter.fillRect(rect, RulerColour);
        painter.drawText(rect, Qt::AlignCenter,
                         across ? QString::number(column + 1) : QString(QChar('A' + row)));
    });
    return ruler;
}

}  // namespace

BoardPictureDialog::BoardPictureDialog(zelor::ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName("BoardPictureDialog");
    setModal(true);
    Picture = new QLabel(this);
    Picture->setObjectName("Picture");
    Picture->setFixedSize(PictureSide, PictureSide);
    Picture->setAlignment(Qt::AlignCenter);
    Board = new zelor::SquareGrid(BoardSize, BoardSize, QSize(SquareSide, SquareSide), this);
    Board->setObjectName("ReadBoard");
    Board->setFixedSize(BoardSize * (SquareSide + 1), BoardSize * (SquareSide + 1));
    Board->setFocusPolicy(Qt::StrongFocus);
    Board->SetDrawCell([this](QPainter& painter, const QRect& rect, int column, int row) {
        DrawSquare(painter, rect, column, row);
    });
    connect(Board, &zelor::SquareGrid::KeyDown, this, &BoardPictureDialog::KeyDown);
    connect(Board, &zelor::SquareGrid::KeyPress, this, &BoardPictureDialog::KeyPress);
    Hint = new QLabel(this);
    Hint->setObjectName("Hint");
    Hint->setWordWrap(true);
    RackLabel = new QLabel(this);
    Rack = new QLineEdit(this);
    Rack->setObjectName("Rack");
    Rack->setValidator(new zelor::CapitalsValidator(Rack));
    RackLabel->setBuddy(Rack);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* boardWithRulers = new QGridLayout;
    boardWithRulers->setSpacing(0);
    boardWithRulers->addWidget(MakeRuler(this, true), 0, 1);
    zelor::SquareGrid* rowRuler = MakeRuler(this, false);
    boardWithRulers->addWidget(rowRuler, 1, 0);
    boardWithRulers->addWidget(Board, 1, 1);
    // The picture on the left; on the right the squares read, the rack and
    // the hint, one under the other; the buttons under both.
    auto* rackLine = new QHBoxLayout;
    rackLine->addWidget(RackLabel);
    rackLine->addWidget(Rack);
    auto* reading = new QVBoxLayout;
    reading->addLayout(boardWithRulers);
    reading->addLayout(rackLine);
    reading->addWidget(Hint);
    reading->addStretch();
    auto* sides = new QHBoxLayout;
    sides->addWidget(Picture, 0, Qt::AlignTop);
    sides->addLayout(reading);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides);
    layout->addWidget(Buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Hint->setFixedWidth(rowRuler->width() + Board->width());
    PictureTexts();
}

QString BoardPictureDialog::Text(zelor::PictureTextId id) const {
    return zelor::platform::Utf8Text(zelor::PictureText(id, state_.LanguageFlag));
}

void BoardPictureDialog::PictureTexts() {
    setWindowTitle(Text(zelor::PictureTextId::Caption));
    Hint->setText(Text(zelor::PictureTextId::Hint));
    RackLabel->setText(Text(zelor::PictureTextId::Rack));
    Buttons->button(QDialogButtonBox::Ok)->setText(Text(zelor::PictureTextId::Accept));
    Buttons->button(QDialogButtonBox::Cancel)->setText(Text(zelor::PictureTextId::Cancel));
}

bool BoardPictureDialog::Unsure(int column, int row) const {
    return unsure_.at(IndexOf(column, row));
}

void BoardPictureDialog::Confirm(const QImage& picture, const zelor::scan::BoardReading& reading) {
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            squares_[IndexOf(column, row)] = reading.squares[row][column];
            unsure_[IndexOf(column, row)] = reading.unsure[row][column];
        }
    }
    Rack->setText(QString::fromStdString(reading.rack));
    ShowPicture(picture, reading);
    PictureTexts();
    // The first uncertain square is the one to look at first.
    const auto first = std::find(unsure_.begin(), unsure_.end(), true);
    const int index = first == unsure_.end() ? 0 : static_cast<int>(first - unsure_.begin());
    Board->SetCurrentSquare({index % BoardSize, index / BoardSize});
    Board->update();
    show();
    raise();
    activateWindow();
    Board->setFocus();
}

// The picture scaled to fit, the board's four corners joined by a line.
void BoardPictureDialog::ShowPicture(const QImage& picture,
                                     const zelor::scan::BoardReading& reading) {
    if (picture.isNull()) {
        Picture->clear();
        return;
    }
    QPixmap shown = QPixmap::fromImage(
        picture.scaled(PictureSide, PictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    const double scale = static_cast<double>(shown.width()) / picture.width();
    QPolygonF outline;
    for (const zelor::scan::PicturePoint& corner : reading.corners)
        outline << QPointF(corner.x * scale, corner.y * scale);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(CornerColour, 2));
    painter.drawPolygon(outline);
    painter.end();
    Picture->setPixmap(shown);
}

void BoardPictureDialog::DrawSquare(QPainter& painter, const QRect& rect, int column,
                                    int row) const {
    const char mark = squares_[IndexOf(column, row)];
    const QColor background = Unsure(column, row) ? UnsureColour
                              : mark == '.'       ? EmptyColour
                                                  : TileColour;
    painter.fillRect(rect, background);
    if (mark == '.') return;
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(SquareSide * 3 / 5);
    painter.setFont(font);
    painter.setPen(IsSmallLetter(mark) ? BlankLetterColour : Qt::black);
    painter.drawText(rect, Qt::AlignCenter, QString(QChar(mark)));
}

// Arrows move the current square; Delete and Backspace empty it.
void BoardPictureDialog::KeyDown(int key) {
    switch (key) {
        case Qt::Key_Left:
            return MoveCurrent(-1, 0);
        case Qt::Key_Right:
            return MoveCurrent(1, 0);
        case Qt::Key_Up:
            return MoveCurrent(0, -1);
        case Qt::Key_Down:
            return MoveCurrent(0, 1);
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            return Correct('.');
        default:
            return;
    }
}

// A letter is a tile (lower case a blank), a space or a full stop an empty
// square; then the next square of the row is current. Enter accepts, Escape
// cancels, as they would anywhere else in the window.
void BoardPictureDialog::KeyPress(char key) {
    if (IsLetter(key) || key == ' ' || key == '.') {
        Correct(key == ' ' ? '.' : key);
        MoveCurrent(1, 0);
    } else if (key == '\r') {
        accept();
    } else if (key == '\x1b') {
        reject();
    }
}

void BoardPictureDialog::Correct(char mark) {
    const zelor::Square square = Board->CurrentSquare();
    squares_[IndexOf(square.column, square.row)] = mark;
    unsure_[IndexOf(square.column, square.row)] = false;
    Board->update(Board->CellRect(square.column, square.row));
}

void BoardPictureDialog::MoveCurrent(int columns, int rows) {
    const zelor::Square square = Board->CurrentSquare();
    Board->SetCurrentSquare({std::clamp(square.column + columns, 0, BoardSize - 1),
                             std::clamp(square.row + rows, 0, BoardSize - 1)});
}

void BoardPictureDialog::accept() {
    emit PositionAccepted(squares_, Rack->text(), Text(zelor::PictureTextId::Caption));
    QDialog::accept();
}
