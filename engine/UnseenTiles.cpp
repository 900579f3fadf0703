#include "engine/UnseenTiles.h"

#include "engine/SearchRequest.h"
#include "wordlist/LetterCodes.h"

namespace zelor {

TileCounts UnseenTiles(const TileCounts& set, const BoardState& board, std::string_view rackText) {
    TileCounts unseen = set;
    auto takeTile = [&unseen](char letter, bool blank) {
        --(blank ? unseen.blanks : unseen.letters[static_cast<std::size_t>(letter - 'A')]);
    };
    for (int c = 0; c < BoardSize; ++c) {
        for (int r = 0; r < BoardSize; ++r) {
            if (!IsLetterCode(board.Letter(c, r))) continue;
            takeTile(static_cast<char>(board.Letter(c, r)), board.TileValue(c, r) == 0);
        }
    }
    const RackReading rack = ReadRack(rackText);
    for (char letter : rack.letters)
        takeTile(letter, false);
    unseen.blanks -= rack.blanks;
    return unseen;
}

}  // namespace zelor
