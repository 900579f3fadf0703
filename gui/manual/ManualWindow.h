// The manual window: verifies one word against the word list in memory, runs the
// word-list compiler and reloads the current list. Hidden at start; the board
// window shows it, its "Zelor" item and its closing show the board window again.
#pragma once

#include <QImage>
#include <QMainWindow>

#include <filesystem>
#include <optional>

#include "settings/ProgramState.h"

class QAction;
class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTableWidget;

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm1(zelor::ProgramState& state, QWidget* parent = nullptr);

    // Controls, named as the window's parts (members so that the tests reach them).
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QListWidget* ListBox1;
    QLabel* Label5;
    QLineEdit* Edit2;
    QLabel* Label4;
    QLineEdit* Edit1;
    QTableWidget* StringGrid1;
    QListWidget* ListBox2;
    QFileDialog* OpenDialog1;

    QMenu* Fichier1;
    QMenu* Transfert;
    QAction* OdsMotabule;
    QAction* Quitter1;
    QMenu* Options1;
    QAction* Manuel1;
    QAction* Zelor1;
    QAction* Fentredetests1;
    QMenu* Aide1;
    QAction* Apropos1;

    void FormCreate();
    // Enter (13) verifies, Escape (27) empties Edit1; true when the key was used.
    bool Edit1KeyPress(char key);
    void Edit1Exit();
    void Button2Click();
    void StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect) const;
    void OdsMotabuleClick();
    void Quitter1Click();
    void Manuel1Click();
    void Zelor1Click();
    void Fentredetests1Click();
    void Apropos1Click();

  signals:
    // The board window is to come back (shown, raised and activated).
    void BoardWindowRequested();
    void TestWindowRequested();
    void AboutRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls(QWidget* client);
    void CreateMenu();
    void FormPaint();
    // The text file chosen in OpenDialog1, when it exists.
    std::optional<std::filesystem::path> ChooseCompilerInput();

    zelor::ProgramState& state_;
    QImage backdrop_;  // fond1.bmp, tiled behind the controls; null when unreadable
};
