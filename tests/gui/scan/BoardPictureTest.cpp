// A board read from a picture in the board window: from a file, the clipboard
// or a drop, shown in the confirming window, corrected there, then accepted as
// one undo step or cancelled; pictures that give no board change nothing.
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <fstream>

#include "gui/scan/BoardPictureDialog.h"
#include "gui/shared/SquareGrid.h"
#include "position/BoardText.h"
#include "position/PositionText.h"
#include "scan/BoardScan.h"
#include "tests/gui/board/BoardWindowFixture.h"
#include "tests/gui/common/ModalAnswer.h"

namespace zelor::test {
namespace {

// CAT across row H from the centre, MOTS down from its T.
constexpr const char* DrawnCgp = "15/15/15/15/15/15/15/7CAT5/9O5/9T5/9S5/15/15/15/15";

constexpr int Margin = 30;
constexpr int Side = 36;

// A board as a screenshot of a game shows it: coloured premium squares, grid
// lines, tiles with their letter and a small value.
QImage DrawBoardPicture(const Squares& squares) {
    QImage picture(2 * Margin + 15 * Side, 2 * Margin + 15 * Side, QImage::Format_RGB32);
    picture.fill(QColor(60, 60, 70));
    QPainter painter(&picture);
    painter.fillRect(Margin, Margin, 15 * Side, 15 * Side, QColor(225, 220, 200));
    for (int row = 0; row < BoardSize; ++row) {
        for (int column = 0; column < BoardSize; ++column) {
            const QRect square(Margin + column * Side, Margin + row * Side, Side, Side);
            const bool tripleWord = row % 7 == 0 && column % 7 == 0 && !(row == 7 && column == 7);
            if (tripleWord) painter.fillRect(square, QColor(200, 60, 50));
            if (row == column || row + column == 14)
                painter.fillRect(square, QColor(235, 165, 160));
            const char mark = squares[row * BoardSize + column];
            if (mark != '.') {
                painter.fillRect(square.adjusted(2, 2, -2, -2), QColor(240, 205, 130));
                QFont font("DejaVu Sans");
                font.setBold(true);
                font.setPixelSize(Side * 3 / 5);
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(square, Qt::AlignCenter, QString(QChar(mark)));
                font.setPixelSize(Side / 4);
                painter.setFont(font);
                painter.drawText(square.adjusted(0, 0, -3, -1), Qt::AlignRight | Qt::AlignBottom,
                                 "1");
            }
        }
    }
    painter.setPen(QPen(QColor(90, 80, 60), 2));
    for (int i = 0; i <= BoardSize; ++i) {
        painter.drawLine(Margin + i * Side, Margin, Margin + i * Side, Margin + 15 * Side);
        painter.drawLine(Margin, Margin + i * Side, Margin + 15 * Side, Margin + i * Side);
    }
    return picture;
}

Squares DrawnSquares() {
    return ReadPositionText(DrawnCgp).value->position.squares;
}
// As board text, the form a failed comparison shows best.
std::string DrawnBoard() {
    return WriteBoardText(DrawnSquares());
}

class BoardPictureTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        InstallImages();
        InstallList("Zelor.sp", SmallList());
        Open();
        dialog = std::make_unique<BoardPictureDialog>(*state);
        windows.picture = dialog.get();
        ConnectWindows(windows);
    }

    Squares Board() const { return SquaresOfBoard(state->board); }

    QString WriteFile(const std::string& name, const QByteArray& bytes) const {
        const std::filesystem::path file = folders.home() / name;
        std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
        return QString::fromStdString(file.string());
    }
    static QByteArray Encoded(const QImage& image, const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }
    QString WritePicture(const std::string& name, const char* format = "PNG") const {
        return WriteFile(name, Encoded(DrawBoardPicture(DrawnSquares()), format));
    }

    // AS on row H and the rack ZZ, as the board stands before a picture is read.
    void OpenPositionBefore() {
        ASSERT_TRUE(form->OpenPositionFile(
            WriteFile("before.cgp", "15/15/15/15/15/15/15/5AS8/15/15/15/15/15/15/15 ZZ/")));
    }

    void ClickReadSquare(int column, int row) {
        const QPoint centre = dialog->Board->CellRect(column, row).center();
        QTest::mouseClick(dialog->Board, Qt::LeftButton, {}, centre);
    }
    void Press(QDialogButtonBox::StandardButton button) {
        dialog->Buttons->button(button)->click();
    }

    std::unique_ptr<BoardPictureDialog> dialog;
};

TEST_F(BoardPictureTest, ThePositionMenuEndsWithTheTwoPictureCommandsInBothLanguages) {
    const QList<QAction*> items = form->findChild<QMenu*>("PositionMenu")->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_TRUE(items[items.size() - 3]->isSeparator());
    EXPECT_EQ(items[items.size() - 2]->objectName(), "OpenBoardPicture");
    EXPECT_EQ(items[items.size() - 1]->objectName(), "PasteBoardPicture");
    EXPECT_EQ(items[items.size() - 2]->text(), "Read a board from a p&icture file...");
    form->French1Click();
    EXPECT_EQ(items[items.size() - 2]->text(), "Lire la grille d'une &image...");
    EXPECT_EQ(items[items.size() - 1]->text(), "Coller une i&mage de grille");
}

TEST_F(BoardPictureTest, ACorrectedReadingAcceptedIsOneUndoStep) {
    OpenPositionBefore();
    const Squares before = Board();
    const int steps = form->UndoHistory().count();

    ASSERT_TRUE(form->OpenBoardPicture(WritePicture("board.png")));
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Board read from a picture");
    EXPECT_FALSE(dialog->Picture->pixmap().isNull());
    EXPECT_EQ(WriteBoardText(dialog->Squares()), DrawnBoard());
    // The board is untouched until the reading is accepted.
    EXPECT_EQ(Board(), before);

    // S on the empty square after CAT, a blank E under the C, and the A emptied.
    ClickReadSquare(10, 7);
    QTest::keyClicks(dialog->Board, "S");
    ClickReadSquare(7, 8);
    QTest::keyClicks(dialog->Board, "e");
    ClickReadSquare(8, 7);
    QTest::keyClick(dialog->Board, Qt::Key_Delete);
    dialog->Rack->setText("aert?");
    Press(QDialogButtonBox::Ok);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(RowLetters(7), ".......C.TS....");
    EXPECT_EQ(Board()[8 * BoardSize + 7], 'e');
    EXPECT_EQ(RowLetters(9), ".........T.....");
    EXPECT_EQ(form->Edit2->text(), "AERT?");
    EXPECT_EQ(form->UndoHistory().count(), steps + 1);

    form->UndoBoard();
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(form->Edit2->text(), "ZZ");
}

// A board look the reader was not made on: this program's own window, at its own
// size and zoomed, wooden tiles, a blank on its yellow tile, headers around.
TEST_F(BoardPictureTest, ThisProgramsOwnWindowIsReadBackAtEveryZoom) {
    ASSERT_TRUE(form->OpenPositionFile(
        WriteFile("game.cgp", "15/15/15/15/15/15/7q7/7UT6/8PIE4/8E6/8N6/15/15/15/15 AEIRST?/")));
    for (const int percent : {100, 125, 150, 200, 300}) {
        form->SetZoom(percent);
        const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const scan::BoardReading reading = scan::ReadBoardPixels(
            {window.constBits(), window.width(), window.height(),
             static_cast<std::size_t>(window.bytesPerLine()), scan::PixelOrder::Bgra});
        EXPECT_EQ(reading.BoardText(), WriteBoardText(Board())) << percent << " %";
    }
}

TEST_F(BoardPictureTest, CancellingChangesNothing) {
    const int steps = form->UndoHistory().count();
    ASSERT_TRUE(form->OpenBoardPicture(WritePicture("board.jpg", "JPEG")));
    ClickReadSquare(0, 0);
    QTest::keyClicks(dialog->Board, "Q");
    Press(QDialogButtonBox::Cancel);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Board(), EmptySquares());
    EXPECT_EQ(form->UndoHistory().count(), steps);
}

TEST_F(BoardPictureTest, APictureWithoutABoardIsReportedAndChangesNothing) {
    OpenPositionBefore();
    const Squares before = Board();
    const int steps = form->UndoHistory().count();
    QImage plain(300, 200, QImage::Format_RGB32);
    plain.fill(QColor(30, 120, 200));
    const QByteArray board = Encoded(DrawBoardPicture(DrawnSquares()), "PNG");
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {WriteFile("plain.png", Encoded(plain, "PNG")), "no board of 15 x 15 squares"},
        {WriteFile("notes.png", "no picture here"), "not a readable PNG, JPEG or BMP"},
        {WriteFile("cut.png", board.left(board.size() / 3)), "not a readable PNG, JPEG or BMP"},
        {WriteFile("wide.png", Encoded(QImage(17000, 1, QImage::Format_Mono), "PNG")), "too large"},
        {WriteFile("gone.png", {}) + ".missing", ""},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.path.toStdString());
        ModalAnswer answer;
        EXPECT_FALSE(form->OpenBoardPicture(refused.path));
        ASSERT_EQ(answer.seen().size(), 1u);
        EXPECT_TRUE(
            answer.seen()[0].text.startsWith("No board was read from the picture " + refused.path));
        EXPECT_TRUE(answer.seen()[0].text.contains(refused.reason));
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(Board(), before);
        EXPECT_EQ(form->UndoHistory().count(), steps);
    }
    form->French1Click();
    ModalAnswer answer;
    form->OpenBoardPicture(cases[0].path);
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_TRUE(answer.seen()[0].text.contains("aucune grille de 15 x 15 cases"));
}

TEST_F(BoardPictureTest, AnImageOnTheClipboardIsPastedAsAPicture) {
    QGuiApplication::clipboard()->setImage(DrawBoardPicture(DrawnSquares()));
    QTest::keySequence(form->StringGrid1, QKeySequence::keyBindings(QKeySequence::Paste).front());
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(WriteBoardText(dialog->Squares()), DrawnBoard());
    Press(QDialogButtonBox::Ok);
    EXPECT_EQ(WriteBoardText(Board()), DrawnBoard());

    // Without an image the paste command says so.
    QGuiApplication::clipboard()->setText("not a picture");
    ModalAnswer answer;
    EXPECT_FALSE(form->PasteBoardPicture());
    ASSERT_EQ(answer.seen().size(), 1u);
    EXPECT_EQ(answer.seen()[0].text, "The clipboard holds no picture.");
}

// A picture file, told by its content whatever its name, and an image dropped as pixels
// (from a browser or a screenshot tool).
TEST_F(BoardPictureTest, ADroppedPictureFileOrImageIsReadAsAPicture) {
    const QString file = WritePicture("screenshot.data");
    QMimeData asFile, asPixels;
    asFile.setUrls({QUrl::fromLocalFile(file)});
    asPixels.setImageData(DrawBoardPicture(DrawnSquares()));
    for (QMimeData* data : {&asFile, &asPixels}) {
        const QPoint centre = form->StringGrid1->geometry().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(centre), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_EQ(WriteBoardText(dialog->Squares()), DrawnBoard());
        Press(QDialogButtonBox::Cancel);
    }
}

}  // namespace
}  // namespace zelor::test
