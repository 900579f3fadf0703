// Positions as a whole in the board window: the position menu, opening and
// saving files, the clipboard, dropped files, the undo history and stepping
// through an opened game record. Every change of the board is one step of
// the history, and an input is shown only once it has been read whole.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QUndoStack>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "gui/board/BoardWindow.h"
#include "gui/shared/SquareGrid.h"
#include "gui/shared/TextBytes.h"
#include "position/BoardText.h"
#include "position/Cgp.h"
#include "position/TextFile.h"

namespace {

using zelor::PositionTextId;

std::filesystem::path FilePath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Shows one kind of key event of one control to a function first; an event
// it uses goes no further.
class KeyFilter : public QObject {
  public:
    KeyFilter(QObject* control, QEvent::Type type, std::function<bool(QKeyEvent&)> handle)
        : QObject(control), type_(type), handle_(std::move(handle)) {
        control->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != type_) return QObject::eventFilter(watched, event);
        return handle_(*static_cast<QKeyEvent*>(event));
    }

  private:
    QEvent::Type type_;
    std::function<bool(QKeyEvent&)> handle_;
};

// The platform's keys for a standard command, or `fallback` where the
// platform has none (saving under another name, on some desktops).
QList<QKeySequence> KeysOf(QKeySequence::StandardKey key, const char* fallback = nullptr) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty() && fallback != nullptr) keys.append(QKeySequence(fallback));
    return keys;
}

// The board with the rack field as the rack of the player to move.
zelor::Position PositionOf(const zelor::BoardState& board, const QString& rack) {
    zelor::Position position;
    position.squares = zelor::SquaresOfBoard(board);
    position.racks = {zelor::TextBytes(rack)};
    return position;
}

bool ClipboardHoldsPicture() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasImage();
}

// The position that a text holds whole, if it holds one.
std::optional<zelor::OpenedPosition> ReadAsPosition(const QString& text) {
    return zelor::ReadPositionText(text.toStdString()).value;
}

}  // namespace

QString TForm3::PositionTextIn(PositionTextId id) const {
    return QString::fromUtf8(zelor::PositionText(id, state_.LanguageFlag));
}

void TForm3::AskPositionFile() {
    const QString path =
        QFileDialog::getOpenFileName(this, PositionTextIn(PositionTextId::Menu).remove('&'),
                                     QString(), PositionTextIn(PositionTextId::FileFilter));
    if (!path.isEmpty()) OpenPositionFile(path);
}

// A name typed without an extension gets the format's own.
void TForm3::AskSaveFile(PositionTextId filter, zelor::PositionFormat format) {
    QString path = QFileDialog::getSaveFileName(
        this, PositionTextIn(PositionTextId::Menu).remove('&'), QString(), PositionTextIn(filter));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty())
        path += format == zelor::PositionFormat::Cgp ? ".cgp" : ".txt";
    SavePositionFile(path, format);
}

// The menu after the existing ones, with the platform's standard keys. The
// moves of a game record go with Ctrl+page keys, which the board, the rack
// field and the results list leave to the window.
void TForm3::CreatePositionMenu() {
    undoStack_ = new QUndoStack(this);
    positionMenu_ = new QMenu(this);
    positionMenu_->setObjectName("PositionMenu");
    positionMenu_->menuAction()->setObjectName("PositionMenu");
    struct Command {
        PositionTextId id;
        const char* name;
        QList<QKeySequence> keys;
        std::function<void()> run;
    };
    const Command commands[] = {
        {PositionTextId::Open, "OpenPosition", KeysOf(QKeySequence::Open),
         [this] { AskPositionFile(); }},
        {PositionTextId::SaveCgp, "SaveCgp", KeysOf(QKeySequence::Save),
         [this] { AskSaveFile(PositionTextId::CgpFilter, zelor::PositionFormat::Cgp); }},
        {PositionTextId::SaveBoardText, "SaveBoardText",
         KeysOf(QKeySequence::SaveAs, "Ctrl+Shift+S"),
         [this] {
             AskSaveFile(PositionTextId::BoardTextFilter, zelor::PositionFormat::BoardText);
         }},
        {PositionTextId::Copy, "CopyPosition", KeysOf(QKeySequence::Copy),
         [this] { CopyPosition(); }},
        {PositionTextId::Paste, "PastePosition", KeysOf(QKeySequence::Paste),
         [this] { PastePosition(); }},
        {PositionTextId::Undo, "UndoBoard", KeysOf(QKeySequence::Undo), [this] { UndoBoard(); }},
        {PositionTextId::Redo, "RedoBoard", KeysOf(QKeySequence::Redo), [this] { RedoBoard(); }},
        {PositionTextId::FirstMove,
         "FirstMove",
         {QKeySequence("Ctrl+Shift+PgUp")},
         [this] { StepRecord(0); }},
        {PositionTextId::PreviousMove,
         "PreviousMove",
         {QKeySequence("Ctrl+PgUp")},
         [this] { StepRecord(recordTurn_ - 1); }},
        {PositionTextId::NextMove,
         "NextMove",
         {QKeySequence("Ctrl+PgDown")},
         [this] { StepRecord(recordTurn_ + 1); }},
        {PositionTextId::LastMove,
         "LastMove",
         {QKeySequence("Ctrl+Shift+PgDown")},
         [this] {
             if (record_) StepRecord(static_cast<int>(record_->moves.size()));
         }},
        {PositionTextId::OpenPicture, "OpenBoardPicture", {}, [this] { AskPictureFile(); }},
        {PositionTextId::PastePicture, "PasteBoardPicture", {}, [this] { PasteBoardPicture(); }},
    };
    for (const Command& command : commands) {
        if (command.id == PositionTextId::Copy || command.id == PositionTextId::Undo ||
            command.id == PositionTextId::FirstMove || command.id == PositionTextId::OpenPicture) {
            positionMenu_->addSeparator();
        }
        QAction* action = positionMenu_->addAction(QString());
        action->setObjectName(command.name);
        action->setData(static_cast<int>(command.id));
        action->setShortcuts(command.keys);
        connect(action, &QAction::triggered, this, command.run);
    }
    menuBar()->addMenu(positionMenu_);
    connect(undoStack_, &QUndoStack::indexChanged, this, &TForm3::UpdatePositionActions);
    CreateRecordLine();
    UpdatePositionActions();
}

// The line under the controls that shows a game record's move, the dropping
// of files, and the keys of the rack field and the results list.
void TForm3::CreateRecordLine() {
    recordLine_ = new QLabel(client_);
    recordLine_->setObjectName("RecordLine");
    recordLine_->setGeometry(7, 374, 262, 16);
    recordLine_->hide();
    setAcceptDrops(true);
    // Ctrl+C and Ctrl+V in the rack field act on its text, as in any field;
    // with nothing selected to copy, or a whole position or a picture to paste,
    // they act on the position.
    new KeyFilter(Edit2, QEvent::KeyPress, [this](QKeyEvent& key) { return HandleRackKey(key); });
    // The results list keeps Ctrl+C for the line it is on.
    new KeyFilter(ListBox1, QEvent::ShortcutOverride, [](QKeyEvent& key) {
        if (!key.matches(QKeySequence::Copy)) return false;
        key.accept();
        return true;
    });
}

bool TForm3::HandleRackKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Copy) && !Edit2->hasSelectedText()) {
        CopyPosition();
        return true;
    }
    if (key.matches(QKeySequence::Paste) &&
        (ReadAsPosition(QGuiApplication::clipboard()->text()).has_value() ||
         ClipboardHoldsPicture())) {
        PastePosition();
        return true;
    }
    return false;
}

void TForm3::PositionMenuTexts() {
    positionMenu_->setTitle(PositionTextIn(PositionTextId::Menu));
    for (QAction* action : positionMenu_->actions()) {
        if (action->isSeparator()) continue;
        action->setText(PositionTextIn(static_cast<PositionTextId>(action->data().toInt())));
    }
    ShowRecordLine();
}

void TForm3::UpdatePositionActions() {
    const bool stepping = record_ != nullptr;
    for (QAction* action : positionMenu_->actions()) {
        const QString name = action->objectName();
        if (name == "UndoBoard") action->setEnabled(undoStack_->canUndo());
        if (name == "RedoBoard") action->setEnabled(undoStack_->canRedo());
        if (name.endsWith("Move")) action->setEnabled(stepping);
    }
}

zelor::BoardSnapshot TForm3::Snapshot() const {
    return {zelor::SquaresOfBoard(state_.board), Edit2->text(), record_, recordTurn_};
}

void TForm3::Restore(const zelor::BoardSnapshot& snapshot, bool withRack) {
    ClearPreview();
    zelor::PutOnBoard(snapshot.squares, state_.board);
    for (int column = 0; column < zelor::BoardSize; ++column) {
        for (int row = 0; row < zelor::BoardSize; ++row)
            ShowSquareText(column, row);
    }
    HideCursorArrow();
    ForgetCursor();
    if (withRack) Edit2->setText(snapshot.rack);
    record_ = snapshot.record;
    recordTurn_ = snapshot.turn;
    ShowRecordLine();
    UpdatePositionActions();
    StringGrid1->update();
    TellPositionChanged();
}

zelor::EditRecorder TForm3::RecordEdit(zelor::ChangeKind kind) {
    return zelor::EditRecorder(
        [this] { return Snapshot(); },
        [this, kind](zelor::BoardSnapshot before, zelor::BoardSnapshot after) {
            undoStack_->push(new zelor::BoardChange(
                std::move(before), std::move(after),
                [this](const zelor::BoardSnapshot& s, bool withRack) { Restore(s, withRack); },
                true, QString(), kind));
        });
}

// A whole new position: the results of the previous one go, as with a new
// game, so that none of them is placed on a board it was not found on.
void TForm3::PushChange(zelor::BoardSnapshot after, const QString& undoText) {
    zelor::BoardSnapshot before = Snapshot();
    if (after == before) return;
    // Undone or redone, the step again changes the whole position: the results
    // found on the other one go too.
    undoStack_->push(new zelor::BoardChange(
        std::move(before), std::move(after),
        [this](const zelor::BoardSnapshot& s, bool withRack) {
            ClearResults();
            Restore(s, withRack);
        },
        false, undoText));
}

void TForm3::ReplacePosition(const zelor::Squares& squares, const QString& rack,
                             const QString& undoText) {
    if (RefuseWhileSearching()) return;
    PushChange({squares, rack, nullptr, 0}, undoText);
}

void TForm3::UndoBoard() {
    if (RefuseWhileSearching()) return;
    undoStack_->undo();
}

void TForm3::RedoBoard() {
    if (RefuseWhileSearching()) return;
    undoStack_->redo();
}

// A game record opens at its end, as the game stands; the others as they are.
void TForm3::ShowOpened(const zelor::OpenedPosition& opened, const QString& undoText) {
    if (!opened.record) {
        PushChange({opened.position.squares, QString::fromStdString(opened.position.RackToMove()),
                    nullptr, 0},
                   undoText);
        return;
    }
    auto record = std::make_shared<const zelor::GameRecord>(*opened.record);
    const int last = static_cast<int>(record->moves.size());
    const zelor::GameStep step = zelor::StepOf(*record, last);
    PushChange({step.position.squares, QString::fromStdString(step.position.RackToMove()),
                std::move(record), last},
               undoText);
}

void TForm3::StepRecord(int turn) {
    if (!record_ || RefuseWhileSearching()) return;
    const int clamped = std::clamp(turn, 0, static_cast<int>(record_->moves.size()));
    const zelor::GameStep step = zelor::StepOf(*record_, clamped);
    PushChange({step.position.squares, QString::fromStdString(step.position.RackToMove()), record_,
                clamped},
               PositionTextIn(clamped < recordTurn_ ? PositionTextId::PreviousMove
                                                    : PositionTextId::NextMove)
                   .remove('&'));
}

// Under the window's controls, only while a game record is in view: the move
// played from the position shown, by whom, and its score.
void TForm3::ShowRecordLine() {
    const bool shown = record_ != nullptr;
    recordLine_->setVisible(shown);
    client_->setFixedSize(269, shown ? 392 : 376);
    if (!shown) return;
    const int moves = static_cast<int>(record_->moves.size());
    const zelor::GameStep step = zelor::StepOf(*record_, recordTurn_);
    if (step.next == nullptr) {
        recordLine_->setText(PositionTextIn(PositionTextId::EndOfGame).arg(moves));
        recordLine_->setToolTip(QString());
        return;
    }
    const zelor::GameMove& move = *step.next;
    const QString score =
        move.score > 0 ? QStringLiteral("+%1").arg(move.score) : QString::number(move.score);
    recordLine_->setText(
        PositionTextIn(PositionTextId::MovePlayed)
            .arg(recordTurn_ + 1)
            .arg(moves)
            .arg(QString::fromStdString(move.nick), QString::fromStdString(move.text), score));
    recordLine_->setToolTip(QString::fromStdString(move.note));
}

void TForm3::ReportRefused(const QString& heading, const std::string& reason) {
    QMessageBox box(QMessageBox::Warning, PositionTextIn(PositionTextId::RefusedTitle),
                    reason.empty() ? heading : heading + "\n" + QString::fromStdString(reason),
                    QMessageBox::Ok, this);
    box.exec();
}

bool TForm3::OpenPositionFile(const QString& path) {
    if (RefuseWhileSearching()) return false;
    const QString heading = PositionTextIn(PositionTextId::RefusedFile).arg(path);
    const zelor::Reading<std::string> bytes =
        zelor::ReadTextFile(FilePath(path), zelor::MaxPositionTextBytes);
    if (!bytes.value) {
        ReportRefused(heading, bytes.error);
        return false;
    }
    const zelor::Reading<zelor::OpenedPosition> read = zelor::ReadPositionText(*bytes.value);
    if (!read.value) {
        ReportRefused(heading, read.error);
        return false;
    }
    ShowOpened(*read.value, PositionTextIn(PositionTextId::Open).remove('&'));
    return true;
}

bool TForm3::SavePositionFile(const QString& path, zelor::PositionFormat format) {
    const zelor::Position position = PositionOf(state_.board, Edit2->text());
    const std::string text = format == zelor::PositionFormat::Cgp
                                 ? zelor::WriteCgp(position) + "\n"
                                 : zelor::WriteBoardText(position.squares);
    const std::optional<std::string> failure = zelor::WriteFileAtomically(FilePath(path), text);
    if (failure) ReportRefused(PositionTextIn(PositionTextId::SaveFailed), *failure);
    return !failure;
}

// One CGP line, the rack field as the rack of the player to move.
void TForm3::CopyPosition() {
    const std::string line = zelor::WriteCgp(PositionOf(state_.board, Edit2->text()));
    QGuiApplication::clipboard()->setText(QString::fromStdString(line));
}

// An image on the clipboard, without a position in text beside it, is read
// as a picture of a board.
bool TForm3::PastePosition() {
    if (RefuseWhileSearching()) return false;
    const QString text = QGuiApplication::clipboard()->text();
    if (ClipboardHoldsPicture() && !ReadAsPosition(text).has_value()) return PasteBoardPicture();
    if (text.isEmpty()) {
        ReportRefused(PositionTextIn(PositionTextId::NoClipboardText), {});
        return false;
    }
    const zelor::Reading<zelor::OpenedPosition> read = zelor::ReadPositionText(text.toStdString());
    if (!read.value) {
        ReportRefused(PositionTextIn(PositionTextId::RefusedClipboard), read.error);
        return false;
    }
    ShowOpened(*read.value, PositionTextIn(PositionTextId::Paste).remove('&'));
    return true;
}

// A local file dropped on the window is opened as the menu opens it: a
// picture as a picture of a board, any other file as a position. An image
// dropped as pixels (from a browser or a screenshot tool) is read as a pasted
// one.
void TForm3::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* dropped = event->mimeData();
    const QList<QUrl> urls = dropped->urls();
    if ((!urls.isEmpty() && urls.front().isLocalFile()) || dropped->hasImage())
        event->acceptProposedAction();
}

void TForm3::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    const QList<QUrl> urls = dropped->urls();
    if (!urls.isEmpty() && urls.front().isLocalFile()) {
        event->acceptProposedAction();
        const QString path = urls.front().toLocalFile();
        if (IsPictureFile(path)) {
            OpenBoardPicture(path);
        } else {
            OpenPositionFile(path);
        }
        return;
    }
    const QImage image = qvariant_cast<QImage>(dropped->imageData());
    if (image.isNull() || RefuseWhileSearching()) return;
    event->acceptProposedAction();
    ReadBoardImage(image, PositionTextId::RefusedDroppedPicture);
}
