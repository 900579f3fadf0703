#include "gui/board/BoardUndo.h"

#include <QApplication>
#include <QDateTime>

#include <utility>

namespace zelor {

BoardChange::BoardChange(BoardSnapshot before, BoardSnapshot after, RestoreBoard restore,
                         bool applied, const QString& text, ChangeKind kind)
    : before_(std::move(before)),
      after_(std::move(after)),
      restore_(std::move(restore)),
      skipNextRedo_(applied),
      kind_(kind),
      madeAt_(QDateTime::currentMSecsSinceEpoch()) {
    setText(text);
}

int BoardChange::id() const {
    return kind_ == ChangeKind::Press ? 1 : -1;
}

// The later press joins this step; a step that ends where it began goes.
bool BoardChange::mergeWith(const QUndoCommand* other) {
    const auto* later = static_cast<const BoardChange*>(other);
    if (later->madeAt_ - madeAt_ > QApplication::doubleClickInterval()) return false;
    if (!(later->before_ == after_)) return false;
    after_ = later->after_;
    madeAt_ = later->madeAt_;
    setObsolete(after_ == before_);
    return true;
}

void BoardChange::undo() {
    restore_(before_, before_.rack != after_.rack);
}

void BoardChange::redo() {
    if (std::exchange(skipNextRedo_, false)) return;
    restore_(after_, before_.rack != after_.rack);
}

EditRecorder::EditRecorder(Read read, Keep keep)
    : read_(std::move(read)), keep_(std::move(keep)), before_(read_()) {}

EditRecorder::~EditRecorder() {
    BoardSnapshot after = read_();
    if (!(after == before_)) keep_(std::move(before_), std::move(after));
}

}  // namespace zelor
