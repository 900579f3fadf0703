#include "gui/crosscheck/CrossCheckWindow.h"

#include <QAbstractItemView>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <array>

#include "gui/shared/PlatformServices.h"
#include "settings/ProgramState.h"
#include "wordlist/GameRules.h"

namespace {

constexpr int CellWidth = 32;
constexpr int CellHeight = 15;
constexpr int GridLine = 1;                       // Qt draws a grid line inside its cell
constexpr int SlotRows = zelor::LetterCount + 1;  // slot 0 (reject counts), then A..Z

// A string grid without headers or scroll bars, cells of the given size.
QTableWidget* MakeGrid(QWidget* parent, const char* name, int columns, int rows, QRect place,
                       int cellWidth) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(name);
    grid->setGeometry(place);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // The minimum first: the platform's default would enlarge the cells.
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setDefaultSectionSize(cellWidth + GridLine);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(CellHeight + GridLine);
    grid->setTextElideMode(Qt::ElideNone);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grid;
}

}  // namespace

TForm2::TForm2(zelor::ProgramState& state)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), state_(state) {
    setObjectName("Form2");
    setWindowTitle(QString::fromUtf8("Fen\u00eatre de tests"));
    setFont(zelor::platform::DesignFont());
    zelor::platform::PlaceFixedWindow(this, {189, 39}, {317, 468});

    StringGrid3 = MakeGrid(this, "StringGrid3", 4, 1, {38, 6, 135, 15}, CellWidth);
    StringGrid3->setFrameShape(QFrame::NoFrame);
    StringGrid3->setEnabled(false);

    StringGrid2 = MakeGrid(this, "StringGrid2", 1, SlotRows, {13, 23, 21, 434}, 21);
    StringGrid2->setEnabled(false);

    StringGrid1 = MakeGrid(this, "StringGrid1", 4, SlotRows, {38, 25, 135, 434}, CellWidth);
    StringGrid1->setFrameShape(QFrame::NoFrame);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);

    Button1 = new QPushButton("Button1", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(216, 67, 53, 30);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    Edit1 = new QLineEdit("Edit1", this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(193, 115, 101, 21);

    // A debugging aid kept out of the user's reach: it takes no input.
    setEnabled(false);
    FormCreate();
}

void TForm2::FormCreate() {
    static constexpr std::array<const char*, 4> Headings{"Flag hor.", "Score hor.", "Flag vert.",
                                                         "Score vert."};
    for (int column = 0; column < 4; ++column) {
        StringGrid3->setItem(0, column, new QTableWidgetItem(Headings[column]));
    }
    StringGrid2->setItem(0, 0, new QTableWidgetItem(QString()));
    for (int row = 1; row < SlotRows; ++row) {
        StringGrid2->setItem(row, 0,
                             new QTableWidgetItem(QString(QChar(zelor::CodeOfLetterIndex(row)))));
    }
}

void TForm2::Button1Click() {
    const std::filesystem::path path = state_.installedFile("dad.exe");
    // Read only: the probe never writes, so a read-only file must not fail it.
    QFile file(zelor::platform::PathText(path));
    if (!file.open(QIODevice::ReadOnly)) {
        zelor::platform::ReportFileError(this, path, file.errorString());
        return;
    }
    for (qint64 position = 105; position <= 109; ++position) {
        char byte = 0;
        if (!file.seek(position) || !file.getChar(&byte)) {
            const bool pastEnd = file.error() == QFileDevice::NoError;
            zelor::platform::ReportFileError(
                this, path,
                pastEnd ? QStringLiteral("Read beyond end of file") : file.errorString());
            return;
        }
        if (byte == 'B') {
            Edit1->setText(QString::number(position));
            Edit1->repaint();
            return;
        }
    }
}
