// The board's undo history: each step holds the board as it was before a
// change and as it was after, and goes back or forth by laying the whole
// position again through the board model's writers, so that the letter
// count, the line summaries and the cross-check cache are right at once.
#pragma once

#include <QString>
#include <QUndoCommand>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "position/GameRecord.h"
#include "position/Position.h"

namespace zelor {

// What one step brings back: the squares, the rack field, and the game record
// in view with the number of its move lines already played (no record: null).
struct BoardSnapshot {
    Squares squares = EmptySquares();
    QString rack;
    std::shared_ptr<const GameRecord> record;
    int turn = 0;

    bool operator==(const BoardSnapshot&) const = default;
};

// Lays a snapshot on the window; the rack field is written only when the step
// changed it, so that a rack typed since is kept.
using RestoreBoard = std::function<void(const BoardSnapshot& snapshot, bool withRack)>;

// Presses on the board that follow each other within a double-click's time
// make one step (a double-click on a tile toggles it three times).
enum class ChangeKind : unsigned char { Other, Press };

class BoardChange : public QUndoCommand {
  public:
    // `applied`: the change is on the board already (an edit recorded once
    // made); otherwise the first redo, when the step is pushed, makes it.
    BoardChange(BoardSnapshot before, BoardSnapshot after, RestoreBoard restore, bool applied,
                const QString& text, ChangeKind kind = ChangeKind::Other);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

  private:
    BoardSnapshot before_;
    BoardSnapshot after_;
    RestoreBoard restore_;
    bool skipNextRedo_;
    ChangeKind kind_;
    qint64 madeAt_;  // milliseconds, for the presses of one double-click
};

// Records what a handler does to the board as one step: the board is read when
// the recorder is made and again when it goes, and a change is kept.
class EditRecorder {
  public:
    using Read = std::function<BoardSnapshot()>;
    using Keep = std::function<void(BoardSnapshot before, BoardSnapshot after)>;

    EditRecorder(Read read, Keep keep);
    ~EditRecorder();
    EditRecorder(const EditRecorder&) = delete;
    EditRecorder& operator=(const EditRecorder&) = delete;

  private:
    Read read_;
    Keep keep_;
    BoardSnapshot before_;
};

}  // namespace zelor
