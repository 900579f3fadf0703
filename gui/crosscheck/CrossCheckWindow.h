// The test window: a grid laid out for the four values of each letter slot of
// one board square's cross-check cache, and a probe of a file of the
// installation. The whole window is disabled; hidden menu items show it.
#pragma once

#include <QWidget>

#include <optional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zelor {
struct ProgramState;
}

class TForm2 : public QWidget {
    Q_OBJECT
  public:
    // Runs FormCreate: the row labels and the column headings.
    explicit TForm2(zelor::ProgramState& state);

    // The file probe: the first of the bytes 105..109 of dad.exe that holds
    // "B" has its position written into Edit1. An unreadable file is reported.
    void Button1Click();

    QTableWidget* StringGrid3;  // column headings
    QTableWidget* StringGrid2;  // row labels
    QTableWidget* StringGrid1;  // values (nothing fills them)
    QPushButton* Button1;
    QLineEdit* Edit1;

  private:
    void FormCreate();

    zelor::ProgramState& state_;
};
