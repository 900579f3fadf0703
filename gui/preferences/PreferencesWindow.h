// The preferences window: the word list to load at the next start, the
// interface language and the number of results kept. Created once after the
// board window has read the settings, shown modally by the board window.
// Each box acts when it loses the focus inside the window (ComboBox2Exit,
// ComboBox3Exit); the default-list box's text is read only at the end of the run.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace zelor {
struct ProgramState;
}

class TForm5 : public QDialog {
    Q_OBJECT
  public:
    // Runs FormCreate: the boxes from the settings, then the texts.
    explicit TForm5(zelor::ProgramState& state);
    ~TForm5() override;

    // Writes the caption, labels, language names and "no list" texts in the
    // current language.
    void PreferencesTexts();
    // Language box: switches to the other language when it names it (then
    // LanguageChosen), else shows the current language's name.
    void ComboBox2Exit();
    // Results-count box: takes "5", "10", "15", "30" or "50", else shows the
    // current count again.
    void ComboBox3Exit();
    void Button1Click();

    // The default-list box's text, stored as the "dict" setting at the end of the run.
    QString DefaultListText() const;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QComboBox* ComboBox1;  // default word list
    QComboBox* ComboBox2;  // language
    QComboBox* ComboBox3;  // results count
    QPushButton* Button1;

    // Closing the window (OK, Enter, Escape or the close box) counts as leaving
    // the box that has the focus.
    void done(int result) override;

  signals:
    // The state holds a new interface language; the windows are to follow.
    void LanguageChosen();

  private:
    void FormCreate();
    void OnFocusChanged(QWidget* old, QWidget* now);
    void ExitBox(const QWidget* control);

    zelor::ProgramState& state_;
    QMetaObject::Connection focusWatch_;
};
