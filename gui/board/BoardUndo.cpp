#include "gui/board/BoardUndo.h"

#include <utility>

namespace zelor {

BoardChange::BoardChange(BoardSnapshot before, BoardSnapshot after, RestoreBoard restore,
                         bool applied, const QString& text)
    : before_(std::move(before)),
      after_(std::move(after)),
      restore_(std::move(restore)),
      skipNextRedo_(applied) {
    setText(text);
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
