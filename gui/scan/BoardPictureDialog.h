// The window that shows a board read from a picture before it replaces the
// board: the picture with the board's corners outlined, beside the 15 x 15
// squares that were read (the uncertain ones in orange) and the rack. The
// player corrects any square by clicking it and typing, then accepts (the
// position goes out in PositionAccepted) or cancels (nothing goes out).
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <array>

#include "position/Position.h"
#include "scan/BoardScan.h"
#include "settings/LanguageTables.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace zelor {
class SquareGrid;
struct ProgramState;
}  // namespace zelor

class BoardPictureDialog : public QDialog {
    Q_OBJECT

  public:
    explicit BoardPictureDialog(zelor::ProgramState& state, QWidget* parent = nullptr);

    // Controls (members so that the tests reach them).
    QLabel* Picture;
    zelor::SquareGrid* Board;
    QLabel* Hint;
    QLabel* RackLabel;
    QLineEdit* Rack;
    QDialogButtonBox* Buttons;

    // The squares as they stand, corrections included, and whether a square is
    // still marked uncertain.
    const zelor::Squares& Squares() const { return squares_; }
    bool Unsure(int column, int row) const;

    // Accepting sends the squares and the rack out first.
    void accept() override;

  public slots:
    // Shows a board that was read (its status is Read) and the picture it was
    // read from, in the state's language, and opens the window (modal).
    void Confirm(const QImage& picture, const zelor::scan::BoardReading& reading);

  signals:
    void PositionAccepted(const zelor::Squares& squares, const QString& rack,
                          const QString& undoText);

  private:
    void PictureTexts();
    QString Text(zelor::PictureTextId id) const;
    void ShowPicture(const QImage& picture, const zelor::scan::BoardReading& reading);
    void DrawSquare(QPainter& painter, const QRect& rect, int column, int row) const;
    void KeyDown(int key);
    void KeyPress(char key);
    void Correct(char mark);
    void MoveCurrent(int columns, int rows);

    zelor::ProgramState& state_;
    zelor::Squares squares_{};
    std::array<bool, zelor::BoardSize * zelor::BoardSize> unsure_{};
};
