// The tiles a results line would add to the board, kept apart from the game
// while the line is selected so that the board can show them highlighted
// without writing them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/BoardEdits.h"

namespace zelor {

struct PreviewTile {
    Square square;
    char letter = 0;     // capital
    bool blank = false;  // played by a blank
};

class BoardPreview {
  public:
    // The tiles of the line that go on empty squares (a letter already on the
    // board is not a new tile); nothing for a line that cannot be read.
    void Show(const BoardState& board, std::string_view line);
    void Clear() { tiles_.clear(); }

    bool Empty() const { return tiles_.empty(); }
    const std::vector<PreviewTile>& Tiles() const { return tiles_; }
    // The new tile on that square, if the line puts one there.
    const PreviewTile* TileAt(int column, int row) const;

  private:
    std::vector<PreviewTile> tiles_;
};

}  // namespace zelor
