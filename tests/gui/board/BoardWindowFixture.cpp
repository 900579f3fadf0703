#include "tests/gui/board/BoardWindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

#include "CompiledFile.h"
#include "gui/shared/SquareGrid.h"

namespace zelor::test {

void WriteWordList(const std::filesystem::path& file, const std::vector<std::string>& words) {
    WriteFile(file, CompiledFileBytes(words));
}

QPoint SquareCentre(int column, int row) {
    return {column * 16 + 7, row * 16 + 7};
}

void MovePointer(QWidget* widget, QPoint position) {
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void ClickSquare(QWidget* grid, int column, int row, Qt::MouseButton button) {
    MovePointer(grid, SquareCentre(column, row));
    QTest::mouseClick(grid, button, {}, SquareCentre(column, row));
}

void DoubleClickSquare(QWidget* grid, int column, int row) {
    ClickSquare(grid, column, row);
    QTest::mouseDClick(grid, Qt::LeftButton, {}, SquareCentre(column, row));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, SquareCentre(column, row));
}

const std::vector<std::string>& SmallList() {
    static const std::vector<std::string> words{"AT",   "TA",   "AS",   "CAT",  "ACT", "SAT",
                                                "CATS", "SCAT", "ACTS", "MOTS", "TOMS"};
    return words;
}

BoardWindowTest::BoardWindowTest() = default;

void BoardWindowTest::InstallImages() {
    const std::filesystem::path assets = ZELOR_ASSETS_DIR;
    for (const char* name : {"fond.bmp", "bois.bmp", "jaune.bmp", "droite.bmp", "bas.bmp"}) {
        std::filesystem::copy_file(assets / name, folders.home() / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

void BoardWindowTest::InstallList(const std::string& fileName,
                                  const std::vector<std::string>& words) {
    WriteWordList(folders.home() / fileName, words);
}

TForm3& BoardWindowTest::Open() {
    state = std::make_unique<ProgramState>(folders.home());
    form = std::make_unique<TForm3>(*state);
    windows.board = form.get();
    form->show();
    QApplication::setActiveWindow(form.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return *form;
}

void BoardWindowTest::ClickSquare(int column, int row) {
    test::ClickSquare(form->StringGrid1, column, row);
}

void BoardWindowTest::DoubleClickSquare(int column, int row) {
    test::DoubleClickSquare(form->StringGrid1, column, row);
}

void BoardWindowTest::TypeOnBoard(const QString& text) {
    QTest::keyClicks(form->StringGrid1, text);
}

void BoardWindowTest::KeyOnBoard(int key) {
    QTest::keyClick(form->StringGrid1, static_cast<Qt::Key>(key));
}

void BoardWindowTest::TypeRack(const QString& text) {
    form->Edit2->clear();
    QTest::keyClicks(form->Edit2, text);
}

void BoardWindowTest::PressEnter(QWidget* widget) {
    QTest::keyClick(widget, Qt::Key_Return);
}

std::string BoardWindowTest::RowLetters(int row) const {
    std::string letters;
    for (int column = 0; column < BoardSize; ++column) {
        letters += state->board.HasLetter(column, row)
                       ? static_cast<char>(state->board.Letter(column, row))
                       : '.';
    }
    return letters;
}

std::vector<std::string> BoardWindowTest::ResultLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < form->ListBox1->count(); ++i) {
        lines.push_back(form->ListBox1->item(i)->text().toStdString());
    }
    return lines;
}

QImage BoardWindowTest::BoardPicture() const {
    return form->StringGrid1->grab().toImage();
}

}  // namespace zelor::test
