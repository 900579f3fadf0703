#include "engine/BoardEdits.h"

#include <optional>

#include "engine/ResultLine.h"
#include "wordlist/LetterCodes.h"

namespace zelor {

std::vector<Square> PlaceResultLine(BoardState& board, std::string_view line) {
    const std::optional<ParsedResultLine> parsed = ParseResultLine(line);
    if (!parsed) return {};
    const bool vertical = parsed->direction == Direction::Vertical;
    std::vector<Square> written;
    for (std::size_t i = 0; i < parsed->word.size(); ++i) {
        const int offset = static_cast<int>(i);
        const Square square{parsed->column + (vertical ? 0 : offset),
                            parsed->row + (vertical ? offset : 0)};
        const std::uint8_t code = EncodeLetter(parsed->word[i]);
        // A new tile takes its letter's value, or 0 when a blank plays it; a tile
        // already there keeps being a blank when it was one.
        const bool zeroPoints = board.HasLetter(square.column, square.row)
                                    ? board.TileValue(square.column, square.row) == 0
                                    : parsed->PlayedByBlank(offset + 1);
        board.PutTile(square.column, square.row, code, zeroPoints ? 0 : board.LetterValue(code));
        written.push_back(square);
    }
    return written;
}

}  // namespace zelor
