// The board window's commands: word lists, new game, stop, search caption,
// help, About and preferences, interface language, and the hidden entries to
// the manual and test windows.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <array>

#include "gui/board/BoardWindow.h"
#include "gui/board/RunTimeTexts.h"
#include "gui/shared/PlatformServices.h"
#include "gui/shared/SquareGrid.h"

QString TForm3::Text(const zelor::BilingualText& text) const {
    return QString::fromUtf8(text.In(state_.LanguageFlag));
}

QString TForm3::TableText(zelor::BoardTextId id) const {
    return QString::fromUtf8(zelor::BoardText(id, state_.LanguageFlag));
}

// The check mark sits on the list of the last successful load only (a menu
// item would otherwise toggle its own mark when chosen).
void TForm3::ShowListCheckMark() {
    const std::array<std::pair<QAction*, zelor::WordListIndex>, 4> items{{
        {ODS1, zelor::WordListIndex::Ods},
        {SOWPODS1, zelor::WordListIndex::Sowpods},
        {TWL981, zelor::WordListIndex::Twl98},
        {ZINGARELLI1, zelor::WordListIndex::Zingarelli},
    }};
    for (const auto& [action, index] : items)
        action->setChecked(checkedList_ == index);
}

// Loads list `index` in place of the list in memory. On failure the message
// names the list and everything stays as it was: list, check mark, letter
// values, cache and index.
void TForm3::SwitchWordList(zelor::WordListIndex index) {
    ShowListCheckMark();
    if (RefuseWhileSearching()) return;
    if (state_.words.index == index) return;
    Label1->setText(Text(zelor::WaitingCaption));
    Label1->repaint();
    const zelor::WordListIndex previous = state_.words.index;
    state_.words.index = index;
    if (state_.words.LoadWordList()) {
        ClearPreview();
        checkedList_ = index;
        ShowListCheckMark();
        // New letter values; the cache held scores made with the old ones.
        state_.board.SelectLetterValues(static_cast<zelor::WordListIndex>(index));
        Label1->setText(TableText(zelor::BoardTextId::Label1));
        TellPositionChanged();
        return;
    }
    ShowMessageNumber(6 + static_cast<int>(index));
    Label1->setText(TableText(zelor::BoardTextId::Label1));
    state_.words.index = previous;
}

void TForm3::Nouvellepartie1Click() {
    if (RefuseWhileSearching()) return;
    QMessageBox question(QMessageBox::NoIcon, Text(zelor::NewGameCaption),
                         Text(zelor::NewGameQuestion), QMessageBox::Ok | QMessageBox::Cancel, this);
    if (question.exec() != QMessageBox::Ok) return;
    const zelor::EditRecorder step = RecordEdit();
    NewGame();
}

void TForm3::Button1Click() {
    state_.board.StopRequested = true;
}

void TForm3::Label5Click() {
    RunSearch();
}

void TForm3::aide2Click() {
    if (!zelor::platform::OpenHelpFile(state_.words.folders(), state_.LanguageFlag)) {
        ShowMessageNumber(5);
    }
}

void TForm3::propos1Click() {
    if (RefuseWhileSearching()) return;
    emit AboutRequested();
}

void TForm3::Prfrences1Click() {
    if (RefuseWhileSearching()) return;
    emit PreferencesRequested();
}

void TForm3::English1Click() {
    SetLanguage(1);
}

void TForm3::French1Click() {
    SetLanguage(0);
}

// Choosing the language in use rewrites nothing (it only keeps its check mark).
void TForm3::SetLanguage(std::uint8_t languageFlag) {
    if (state_.LanguageFlag == languageFlag) {
        const zelor::LanguageChecks checks = zelor::LanguageMenuChecks(languageFlag);
        English1->setChecked(checks.english1);
        French1->setChecked(checks.french1);
        return;
    }
    state_.LanguageFlag = languageFlag;
    ApplyLanguage();
}

void TForm3::ApplyLanguage() {
    BoardWindowTexts();
    emit LanguageApplied();
}

void TForm3::BoardWindowTexts() {
    for (const auto& row : zelor::BoardWindowTable())
        SetBoardText(row.id, Text(row.text));
    PositionMenuTexts();
    ViewMenuTexts();
    // The breakdown of the selected line in the new language.
    if (!preview_.Empty()) ShowSelectedLine();
}

void TForm3::SetBoardText(zelor::BoardTextId id, const QString& text) {
    using Id = zelor::BoardTextId;
    const zelor::LanguageChecks checks = zelor::LanguageMenuChecks(state_.LanguageFlag);
    switch (id) {
        case Id::Options1:
            return Options1->setTitle(text);
        case Id::Nouvellepartie1:
            return Nouvellepartie1->setText(text);
        case Id::Dictionnaire1:
            return Dictionnaire1->setTitle(text);
        case Id::Language1:
            return Language1->setTitle(text);
        case Id::English1:
            English1->setText(text);
            return English1->setChecked(checks.english1);
        case Id::French1:
            French1->setText(text);
            return French1->setChecked(checks.french1);
        case Id::Prfrences1:
            return Prfrences1->setText(text);
        case Id::Aide1:
            return Aide1->setTitle(text);
        case Id::aide2:
            return aide2->setText(text);
        case Id::propos1:
            return propos1->setText(text);
        case Id::StringGrid1Hint:
            return StringGrid1->setToolTip(text);
        case Id::Label1:
            return Label1->setText(text);
        case Id::Label7:
            Label7->setText(text);
            return AutoSize(Label7);
        case Id::Label7Hint:
            return Label7->setToolTip(text);
        case Id::Label5:
            Label5->setText(text);
            return AutoSize(Label5);
        case Id::ListBox1Hint:
            return ListBox1->setToolTip(text);
        case Id::Button2:
            return Button2->setText(text);
        case Id::Button1:
            return Button1->setText(text);
    }
}

// Hidden item: the manual window takes the board window's place.
void TForm3::Manuel1Click() {
    if (RefuseWhileSearching()) return;
    hide();
    emit ManualRequested();
}

// Hidden item: the test window beside the board window.
void TForm3::Tests1Click() {
    emit TestWindowRequested();
}
