// A board window on the offscreen platform, in its own installation and
// settings folders, with the program's images and small word lists written by
// the test; helpers that drive the board with real key and mouse events.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gui/app/WindowSet.h"
#include "gui/board/BoardWindow.h"
#include "settings/ProgramState.h"
#include "tests/gui/common/TestFolders.h"

class QWidget;

namespace zelor::test {

// A compiled word-list file holding these words (capitals, 2..15 letters).
void WriteWordList(const std::filesystem::path& file, const std::vector<std::string>& words);

// The centre of a board square, in board pixels.
QPoint SquareCentre(int column, int row);
// The pointer moving to a point of a widget (the board records it).
void MovePointer(QWidget* widget, QPoint position);
// A click on a square of the board `grid`, the pointer moved there first.
void ClickSquare(QWidget* grid, int column, int row, Qt::MouseButton button = Qt::LeftButton);
// A double-click as the platform delivers it: press, release, then the
// double-click event.
void DoubleClickSquare(QWidget* grid, int column, int row);

class BoardWindowTest : public ::testing::Test {
  protected:
    BoardWindowTest();

    // Copies the program's images into the installation folder.
    void InstallImages();
    void InstallList(const std::string& fileName, const std::vector<std::string>& words);
    // Creates the program state and the board window, shown and active.
    TForm3& Open();

    void ClickSquare(int column, int row);
    void DoubleClickSquare(int column, int row);
    // Each character typed on the board as a key with its text.
    void TypeOnBoard(const QString& text);
    void KeyOnBoard(int key);
    void TypeRack(const QString& text);
    void PressEnter(QWidget* widget);
    // The letters of one row of the board: '.' for an empty square.
    std::string RowLetters(int row) const;
    std::vector<std::string> ResultLines() const;
    // The board drawn as it is on screen.
    QImage BoardPicture() const;

    TestFolders folders;
    std::unique_ptr<ProgramState> state;
    WindowSet windows;
    std::unique_ptr<TForm3> form;
};

// A small list holding the words the tests type and search for.
const std::vector<std::string>& SmallList();

}  // namespace zelor::test
