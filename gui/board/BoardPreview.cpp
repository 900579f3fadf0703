#include "gui/board/BoardPreview.h"

#include <algorithm>
#include <optional>

#include "engine/ResultLine.h"

namespace zelor {

void BoardPreview::Show(const BoardState& board, std::string_view line) {
    tiles_.clear();
    const std::optional<ParsedResultLine> parsed = ParseResultLine(line);
    if (!parsed) return;
    const bool vertical = parsed->direction == Direction::Vertical;
    for (std::size_t i = 0; i < parsed->word.size(); ++i) {
        const int offset = static_cast<int>(i);
        const Square square{parsed->column + (vertical ? 0 : offset),
                            parsed->row + (vertical ? offset : 0)};
        if (board.HasLetter(square.column, square.row)) continue;
        tiles_.push_back({square, parsed->word[i], parsed->PlayedByBlank(offset + 1)});
    }
}

const PreviewTile* BoardPreview::TileAt(int column, int row) const {
    const auto it = std::ranges::find(tiles_, Square{column, row}, &PreviewTile::square);
    return it == tiles_.end() ? nullptr : &*it;
}

}  // namespace zelor
