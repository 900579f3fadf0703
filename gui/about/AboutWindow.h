// The About window: program name, version and date over the backdrop image,
// shown modally by the board window's and the manual window's About commands.
#pragma once

#include <QDialog>
#include <QImage>

class QGroupBox;
class QLabel;
class QPushButton;

namespace zelor {
struct ProgramState;
}

class TForm4 : public QDialog {
    Q_OBJECT
  public:
    // Runs FormCreate: loads fond.bmp from the installation folder, then the
    // texts of the current language. A missing image is reported and leaves
    // the design texts on the window's ordinary colour.
    explicit TForm4(zelor::ProgramState& state);

    // Writes the caption and the date in the current language.
    void AboutTexts();
    void Button1Click();

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;

    // The backdrop as loaded; null when fond.bmp could not be read.
    const QImage& backdrop() const { return backdrop_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void FormCreate();
    void SetDate(const QString& date);

    zelor::ProgramState& state_;
    QImage backdrop_;
};
