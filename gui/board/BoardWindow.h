// The board window, main window of the program: the board with its two rulers,
// the rack field, the results list, the search, stop and verification controls
// and the main menu. It edits the game through the engine's BoardState writers,
// runs the searches and shows what they report (it is their SearchObserver).
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/SearchObserver.h"
#include "gui/board/BoardDisplay.h"
#include "gui/board/BoardPreview.h"
#include "gui/board/BoardUndo.h"
#include "gui/board/BoardZoom.h"
#include "position/PositionText.h"
#include "scan/BoardScan.h"
#include "settings/LanguageTables.h"
#include "settings/ProgramState.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QUndoStack;

namespace zelor {
class SquareGrid;
}

class TForm3 : public QMainWindow, public zelor::SearchObserver {
    Q_OBJECT

  public:
    // Runs the whole creation sequence (FormCreate); a missing image is reported
    // and ends the sequence there, the window is usable all the same.
    explicit TForm3(zelor::ProgramState& state, QWidget* parent = nullptr);
    ~TForm3() override;

    // Controls, named as the window's parts (members so that the tests reach them).
    zelor::SquareGrid* StringGrid1;  // the board
    zelor::SquareGrid* StringGrid2;  // column ruler 1..15
    zelor::SquareGrid* StringGrid3;  // row ruler A..O
    QProgressBar* ProgressBar1;
    QLabel* Label1;
    QCheckBox* CheckBox1;
    QLabel* Label7;
    QLabel* Label2;
    QListWidget* ListBox1;
    QLabel* Label3;
    QLabel* Label6;
    QLineEdit* Edit2;
    QLabel* Label5;
    QPushButton* Button2;
    QPushButton* Button1;
    QLineEdit* Edit1;
    QLabel* Label4;
    QListWidget* ListBox2;

    QMenu* Options1;
    QAction* Nouvellepartie1;
    QAction* Tests1;
    QMenu* Dictionnaire1;
    QAction* ODS1;
    QAction* SOWPODS1;
    QAction* TWL981;
    QAction* ZINGARELLI1;
    QMenu* Language1;
    QAction* English1;
    QAction* French1;
    QAction* Manuel1;
    QAction* Jeu1;
    QMenu* Couleurs1;
    QAction* Lettres1;
    QAction* Chiffres1;
    QMenu* Grilleprincipale1;
    QAction* Lettres2;
    QAction* Lettrestriples1;
    QAction* Motsdoubles1;
    QAction* Motstriples1;
    QAction* Pastilles1;
    QAction* WildCards1;
    QAction* Dfaut1;
    QAction* Prfrences1;
    QMenu* Aide1;
    QAction* aide2;
    QAction* propos1;
    // The view menu, after the others: zoom and the unseen-tiles window.
    QMenu* View1;
    QAction* ZoomIn1;
    QAction* ZoomOut1;
    QAction* ZoomReset1;
    std::array<QAction*, zelor::ZoomSteps.size()> ZoomStep1{};
    QAction* UnseenTiles1;
    // The score breakdown of the selected results line, under the window while
    // there is one (nothing before the first selection).
    QLabel* BreakdownLine = nullptr;

    const zelor::BoardDisplayState& Display() const { return display_; }
    const zelor::BoardColours& Colours() const { return colours_; }
    bool SearchRunning() const { return searchRunning_; }
    int ResultsScrollWidth() const { return resultsScrollWidth_; }
    const zelor::BoardPreview& Preview() const { return preview_; }
    int Zoom() const { return state_.ZoomPercent; }

    // The whole window at one of the zoom steps (another value gives 100 %).
    void SetZoom(int percent);
    // The selected line's tiles leave the board's drawing; every path that
    // changes the board calls it first.
    void ClearPreview();

    // Game and drawing.
    void NewGame();
    void DrawSquare(QPainter& painter, const QRect& rect, int column, int row) const;
    void StringGrid2DrawCell(QPainter& painter, const QRect& rect, int column, int row) const;
    void StringGrid3DrawCell(QPainter& painter, const QRect& rect, int column, int row) const;

    // Board editing.
    void StringGrid1KeyPress(char key);
    void StringGrid1KeyDown(int key);
    void StringGrid1MouseDown(Qt::MouseButton button, QPoint position);
    void StringGrid1DblClick();
    void StringGrid1MouseMove(QPoint position);
    void StringGrid1Exit();
    // True when the key was used (Enter, Escape); other keys are ordinary typing.
    bool Edit2KeyPress(char key);
    void CheckBox1KeyPress(char key);
    void Edit1Exit();

    // Search, results and verification.
    void RunSearch();
    void ListBox1DblClick();  // PlaceResult
    void ListBox1KeyPress(char key);
    void Button2Click();  // CheckWord
    void Button2Exit();

    // Commands.
    void SwitchWordList(zelor::WordListIndex index);
    void Nouvellepartie1Click();
    void Button1Click();
    void Label5Click();
    void aide2Click();
    void propos1Click();
    void Prfrences1Click();
    void English1Click();
    void French1Click();
    // This window's texts in the language of the state, then LanguageApplied.
    void ApplyLanguage();
    void BoardWindowTexts();
    void Manuel1Click();
    void Tests1Click();

    // Colour commands.
    void Lettres1Click();
    void Chiffres1Click();
    void Lettres2Click();
    void Lettrestriples1Click();
    void Motsdoubles1Click();
    void Motstriples1Click();
    void WildCards1Click();
    void Pastilles1Click();
    void Dfaut1Click();

    void Beep();
    void KeepOnTop();
    void ShowMessageNumber(int number);

    // How the window shows a search's events.
    void SearchRefused(int messageNumber) override;
    void SearchRequested() override;
    void SearchStarted() override;
    void ProgressRange(int minimum, int maximum) override;
    void Progress(int position) override;
    void BestScore(std::string_view score) override;
    void LetUserAct() override;
    void ResultLineKept(const std::string& line) override;
    void SearchDone() override;
    void ClearResults();

    // Positions as a whole (BoardWindowPositions.cpp): files, the clipboard, the
    // undo history and the game record in view. Each change of the board is one
    // step of the history; a refused input is reported and changes nothing.
    bool OpenPositionFile(const QString& path);
    bool SavePositionFile(const QString& path, zelor::PositionFormat format);
    void CopyPosition();
    bool PastePosition();
    void UndoBoard();
    void RedoBoard();
    // Shows the game record after its first `turn` move lines (clamped).
    void StepRecord(int turn);
    // A board read from a picture file (PNG, JPEG or BMP), from the image on
    // the clipboard or from an image dropped as pixels goes out in
    // BoardPictureRead; a picture that gives no board is reported with the
    // reason (under heading) and changes nothing.
    bool OpenBoardPicture(const QString& path);
    bool PasteBoardPicture();
    bool ReadBoardImage(const QImage& image, zelor::PositionTextId heading);
    const QUndoStack& UndoHistory() const { return *undoStack_; }
    const QLabel* RecordLine() const { return recordLine_; }

    // Where closing the window reads the default-list text that it stores with
    // the settings; without a source the list in use is stored.
    void SetDefaultListSource(std::function<QString()> source);

  public slots:
    // Replaces the board and the rack field as one step of the undo history,
    // named `undoText`; a game record in view is closed.
    void ReplacePosition(const zelor::Squares& squares, const QString& rack,
                         const QString& undoText);

  signals:
    // The About and preferences commands, once no search refuses them.
    void AboutRequested();
    void PreferencesRequested();
    // The hidden items: the manual window in this window's place (this window is
    // already hidden), the test window beside this one.
    void ManualRequested();
    void TestWindowRequested();
    // This window has rewritten its texts in a new language; the others follow.
    void LanguageApplied();
    // The board, the rack field or the word list has changed (the rack's text
    // as it is now), and the unseen-tiles window is asked for.
    void PositionChanged(const QString& rackText);
    void UnseenTilesRequested();
    // The window was drawn at another zoom (the state's ZoomPercent).
    void ZoomApplied();
    // A board was read from a picture, for the player to confirm or correct;
    // what is accepted comes back through ReplacePosition.
    void BoardPictureRead(const QImage& picture, const zelor::scan::BoardReading& reading);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Creation.
    void FormCreate();
    void CreateControls(QWidget* client);
    void CreateBoardAndRulers(QWidget* client);
    void CreateMenu();
    void ConnectControls();
    void SetTabOrder();
    static void AutoSize(QLabel* label);
    void LoadStartupWordList();
    void FillRulers();
    void LoadImages();
    void FormPaint();
    void CreateViewMenu();
    void ConnectViewMenu();
    void ViewMenuTexts();
    void ConnectPreview();

    // Zoom, preview and breakdown.
    void CaptureZoomBase();
    void ApplyZoom();
    void ZoomImages();
    void ZoomResults();
    void ShowSelectedLine();
    void ShowBreakdown(const QString& text);
    void DrawPreviewTile(QPainter& painter, const QRect& rect,
                         const zelor::PreviewTile& tile) const;
    // After a change of the board, the rack or the list.
    void TellPositionChanged();

    // Editing helpers.
    void HideCursorArrow();
    void ForgetCursor();
    void WriteSquare(int column, int row, char letter);
    void EraseSquare(int column, int row);
    void AdvanceAfterWrite(int column, int row, bool erased);
    void ShowSquareText(int column, int row);

    // Shared by the commands.
    bool RefuseWhileSearching();
    void ChooseColour(QColor& setting, zelor::SquareGrid* grid);
    void ShowListCheckMark();
    void SetLanguage(std::uint8_t languageFlag);
    void SetBoardText(zelor::BoardTextId id, const QString& text);
    // A text in the interface language.
    QString Text(const zelor::BilingualText& text) const;
    QString TableText(zelor::BoardTextId id) const;
    void OnFocusChanged(QWidget* old, QWidget* now);

    // Positions.
    void CreatePositionMenu();
    void CreateRecordLine();
    void PositionMenuTexts();
    void UpdatePositionActions();
    QString PositionTextIn(zelor::PositionTextId id) const;
    zelor::BoardSnapshot Snapshot() const;
    void Restore(const zelor::BoardSnapshot& snapshot, bool withRack);
    // Records the change that the calling handler makes to the board.
    zelor::EditRecorder RecordEdit(zelor::ChangeKind kind = zelor::ChangeKind::Other);
    void PushChange(zelor::BoardSnapshot after, const QString& undoText);
    void ShowOpened(const zelor::OpenedPosition& opened, const QString& undoText);
    void ShowRecordLine();
    void ReportRefused(const QString& heading, const std::string& reason);
    bool HandleRackKey(const QKeyEvent& key);
    // The file dialogs of the position menu's commands.
    void AskPositionFile();
    void AskSaveFile(zelor::PositionTextId filter, zelor::PositionFormat format);
    void AskPictureFile();
    // By its first bytes, else by its extension.
    static bool IsPictureFile(const QString& path);
    bool OfferReading(const QImage& picture, const zelor::scan::BoardReading& reading,
                      const QString& heading);

    zelor::ProgramState& state_;
    std::function<QString()> defaultListSource_;
    QWidget* client_ = nullptr;
    zelor::BoardDisplayState display_;
    zelor::BoardColours colours_;
    // The list whose menu item carries the check mark; None when no load succeeded.
    zelor::WordListIndex checkedList_ = zelor::WordListIndex::None;
    bool searchRunning_ = false;
    int resultsScrollWidth_ = 0;
    QPixmap fond_;
    QPixmap bois_;
    QPixmap jaune_;
    QPixmap droite_;
    QPixmap bas_;
    zelor::BoardPreview preview_;
    zelor::BoardZoomBase zoomBase_;
    QMenu* positionMenu_ = nullptr;
    QUndoStack* undoStack_ = nullptr;
    QLabel* recordLine_ = nullptr;
    std::shared_ptr<const zelor::GameRecord> record_;
    int recordTurn_ = 0;
};
