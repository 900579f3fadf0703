// Searching from the board window, the results list, placing a result on the
// board and the word verification button.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

#include "engine/BoardEdits.h"
#include "engine/SearchRequest.h"
#include "engine/WordCheck.h"
#include "gui/board/BoardWindow.h"
#include "gui/board/RunTimeTexts.h"
#include "gui/shared/PlatformServices.h"
#include "gui/shared/TextBytes.h"

void TForm3::RunSearch() {
    if (RefuseWhileSearching()) return;
    searchRunning_ = true;
    struct EndOfSearch {
        bool& running;
        ~EndOfSearch() { running = false; }
    } endOfSearch{searchRunning_};
    zelor::SearchContext context{state_.words, state_.board, state_.request, *this};
    zelor::RunSearch(context, zelor::TextBytes(Edit2->text()), CheckBox1->isChecked());
}

// While a search runs it lets the window handle events, so that the stop button
// works; every command that would change the board, the word list, the results
// or start another search is refused with a beep until the search has ended.
bool TForm3::RefuseWhileSearching() {
    if (!searchRunning_) return false;
    zelor::platform::Beep();
    return true;
}

void TForm3::Beep() {
    zelor::platform::Beep();
}

void TForm3::KeepOnTop() {
    zelor::platform::KeepOnTop(this);
}

void TForm3::ShowMessageNumber(int number) {
    zelor::platform::ShowMessageNumber(this, number, state_.LanguageFlag);
}

void TForm3::SearchRefused(int messageNumber) {
    ShowMessageNumber(messageNumber);
}

// The results list's scroll width back to 0, a beep, on top, the default cursor.
void TForm3::SearchRequested() {
    resultsScrollWidth_ = 0;
    ListBox1->doItemsLayout();
    Beep();
    KeepOnTop();
    unsetCursor();
}

// Both lists and the best score emptied, repainted at once.
void TForm3::SearchStarted() {
    ClearResults();
}

// Both results lists and the best score emptied, repainted at once.
void TForm3::ClearResults() {
    ListBox1->clear();
    ListBox2->clear();
    ListBox1->repaint();
    Label6->clear();
    Label6->repaint();
}

// The progress bar's range, then "ATTENTE ... !" / "WAIT ... !" in the results
// heading, repainted at once.
void TForm3::ProgressRange(int minimum, int maximum) {
    ProgressBar1->setRange(minimum, maximum);
    Label1->setText(Text(zelor::WaitingCaption));
    Label1->repaint();
}

void TForm3::Progress(int position) {
    ProgressBar1->setValue(position);
    ProgressBar1->repaint();
}

void TForm3::BestScore(std::string_view score) {
    Label6->setText(QString::fromLatin1(score.data(), static_cast<qsizetype>(score.size())));
    Label6->repaint();
}

// The stop button acts through the events processed here.
void TForm3::LetUserAct() {
    QCoreApplication::processEvents();
}

// Lines come best first. The hidden sorted list keeps them lowest first, as the
// search's store does.
void TForm3::ResultLineKept(const std::string& line) {
    const QString text = QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    ListBox1->addItem(text);
    ListBox2->addItem(text);
    resultsScrollWidth_ =
        std::max(resultsScrollWidth_, QFontMetrics(ListBox1->font()).horizontalAdvance(text));
}

// "RESULTATS :" / "RESULTS :" in the results heading.
void TForm3::SearchDone() {
    Label1->setText(TableText(zelor::BoardTextId::Label1));
}

// PlaceResult: writes the word of the selected line onto the board, blanks
// included, and shows its letters.
void TForm3::ListBox1DblClick() {
    if (RefuseWhileSearching()) return;
    const zelor::EditRecorder step = RecordEdit();
    KeepOnTop();
    const QModelIndexList selected = ListBox1->selectionModel()->selectedRows();
    if (selected.isEmpty()) return;
    const int first = std::min_element(selected.begin(), selected.end(),
                                       [](const QModelIndex& a, const QModelIndex& b) {
                                           return a.row() < b.row();
                                       })
                          ->row();
    const std::string line = zelor::TextBytes(ListBox1->item(first)->text());
    ClearPreview();
    for (const zelor::Square& square : zelor::PlaceResultLine(state_.board, line)) {
        ShowSquareText(square.column, square.row);
    }
    TellPositionChanged();
}

void TForm3::ListBox1KeyPress(char key) {
    KeepOnTop();
    if (key == '\r') RunSearch();
    if (key == '\x1b') ClearPreview();
}

// CheckWord: is the rack field's whole text a word of the list? The answer is
// the button's caption until the button loses the focus.
void TForm3::Button2Click() {
    const zelor::CheckVerdict verdict =
        zelor::CheckWord(state_.words, zelor::TextBytes(Edit2->text()));
    if (verdict == zelor::CheckVerdict::NoList) {
        ShowMessageNumber(2);
        return;
    }
    Beep();
    KeepOnTop();
    if (verdict == zelor::CheckVerdict::BadLength) return;
    Button2->setText(Text(verdict == zelor::CheckVerdict::Good ? zelor::GoodWordCaption
                                                               : zelor::NotWordCaption));
}

void TForm3::Button2Exit() {
    Button2->setText(TableText(zelor::BoardTextId::Button2));
}
