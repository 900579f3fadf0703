#include "position/Position.h"

namespace zelor {

Squares EmptySquares() {
    Squares squares;
    squares.fill('.');
    return squares;
}

Squares SquaresOfBoard(const BoardState& board) {
    Squares squares = EmptySquares();
    for (int r = 0; r < BoardSize; ++r) {
        for (int c = 0; c < BoardSize; ++c) {
            if (!board.HasLetter(c, r)) continue;
            const char letter = static_cast<char>(board.Letter(c, r));
            squares[r * BoardSize + c] =
                board.TileValue(c, r) == 0 ? static_cast<char>(letter - 'A' + 'a') : letter;
        }
    }
    return squares;
}

void PutOnBoard(const Squares& squares, BoardState& board) {
    board.NewGame();
    for (int r = 0; r < BoardSize; ++r) {
        for (int c = 0; c < BoardSize; ++c) {
            const char mark = squares[r * BoardSize + c];
            if (mark >= 'A' && mark <= 'Z') {
                const auto code = static_cast<std::uint8_t>(mark);
                board.PutTile(c, r, code, board.LetterValue(code));
            } else if (mark >= 'a' && mark <= 'z') {
                board.PutTile(c, r, static_cast<std::uint8_t>(mark - 'a' + 'A'), 0);
            }
        }
    }
}

}  // namespace zelor
