#include "engine/FastLine.h"

#include <algorithm>

#include "engine/BlankChoice.h"
#include "engine/Scoring.h"

namespace zelor {
namespace {

// The board letters of the cross word through one square: those before it and
// those after it along the crossing line, in reading order.
struct CrossLetters {
    std::array<Tile, BoardSize> before{};
    int beforeCount = 0;
    std::array<Tile, BoardSize> after{};
    int afterCount = 0;
    int points = 0;
};

Tile TileOn(const BoardState& board, Cell cell) {
    const std::uint8_t code = board.Letter(cell.column, cell.row);
    return code >= 65 && code <= 90 ? static_cast<Tile>(code - 64) : StrangeTile;
}

bool HoldsLetter(const BoardState& board, BoardLine line, int position) {
    const Cell cell = line.At(position);
    return InsideBoard(position) && board.HasLetter(cell.column, cell.row);
}

CrossLetters CrossLettersAt(const BoardState& board, BoardLine across, int position) {
    CrossLetters cross;
    auto holds = [&](int p) { return HoldsLetter(board, across, p); };
    int first = position;
    while (holds(first - 1))
        --first;
    for (int p = first; p < position; ++p) {
        const Cell cell = across.At(p);
        cross.before[cross.beforeCount++] = TileOn(board, cell);
        cross.points += board.TileValue(cell.column, cell.row);
    }
    for (int p = position + 1; holds(p); ++p) {
        const Cell cell = across.At(p);
        cross.after[cross.afterCount++] = TileOn(board, cell);
        cross.points += board.TileValue(cell.column, cell.row);
    }
    return cross;
}

// The letters x for which before + x + after is a word of the list.
TileSet ValidCrossTiles(const WordGraph& graph, const CrossLetters& cross) {
    TileSet valid = 0;
    const std::span<const Tile> before(cross.before.data(), cross.beforeCount);
    const std::span<const Tile> after(cross.after.data(), cross.afterCount);
    if (before.empty()) {
        // Read the letters after backwards in the two-way graph: a next letter
        // that ends a word there is the first letter of a word.
        std::array<Tile, BoardSize> reversed{};
        std::reverse_copy(after.begin(), after.end(), reversed.begin());
        const std::uint32_t node = graph.Walk(WordGraph::TwoWayRoot(),
                                              std::span<const Tile>(reversed.data(), after.size()));
        graph.ForEachChild(node, AllTiles, [&](Tile t, std::uint32_t child) {
            if (graph.Accepts(child)) valid |= 1u << t;
        });
        return valid;
    }
    const std::uint32_t node = graph.Walk(WordGraph::ForwardRoot(), before);
    if (node == 0) return 0;
    graph.ForEachChild(node, AllTiles, [&](Tile t, std::uint32_t child) {
        const std::uint32_t last = graph.Walk(child, after);
        if (last != 0 && graph.Accepts(last)) valid |= 1u << t;
    });
    return valid;
}

void SetPremiums(FastSquare& square, PremiumKind premium) {
    square.letterFactor = static_cast<std::uint8_t>(LetterMultiplier(premium));
    square.wordFactor = static_cast<std::uint8_t>(WordMultiplier(premium));
    square.letterShare = static_cast<std::uint8_t>(LetterShare(premium));
    square.blankRank = static_cast<std::uint8_t>(BlankRank({premium, true, square.crossWord}));
    if (square.crossWord) square.crossShare = square.letterShare;
}

}  // namespace

TileValues TileValuesOf(const BoardState& board) {
    TileValues values{};
    for (int t = 1; t < TileCount; ++t)
        values[t] = board.ActiveLetterValues[t - 1];
    return values;
}

FastLine BuildFastLine(const BoardState& board, const WordGraph& graph, BoardLine line) {
    FastLine fast{line};
    for (int p = 0; p < BoardSize; ++p) {
        const Cell cell = line.At(p);
        FastSquare& square = fast.squares[p];
        if (board.HasLetter(cell.column, cell.row)) {
            square.letter = TileOn(board, cell);
            square.points = board.TileValue(cell.column, cell.row);
            continue;
        }
        const BoardLine across = line.AcrossAt(p);
        square.crossWord = HoldsLetter(board, across, line.index - 1) ||
                           HoldsLetter(board, across, line.index + 1);
        SetPremiums(square, board.Premium(cell.column, cell.row));
        if (square.crossWord) {
            const CrossLetters cross = CrossLettersAt(board, across, line.index);
            square.allowed = ValidCrossTiles(graph, cross);
            square.crossBase = cross.points * square.wordFactor;
        }
    }
    for (int p = 0; p < BoardSize; ++p) {
        FastSquare& square = fast.squares[p];
        if (square.letter != 0) continue;
        const bool besideLetter = (p > 0 && fast.squares[p - 1].letter != 0) ||
                                  (p + 1 < BoardSize && fast.squares[p + 1].letter != 0);
        square.anchor = square.crossWord || besideLetter;
        fast.hasAnchor = fast.hasAnchor || (square.anchor && square.allowed != 0);
    }
    return fast;
}

FastLine EmptyBoardLine(const BoardState& board) {
    FastLine fast{BoardLine{Direction::Horizontal, CentreSquare}};
    for (int p = 0; p < BoardSize; ++p) {
        SetPremiums(fast.squares[p], board.Premium(p, CentreSquare));
    }
    fast.squares[CentreSquare].anchor = true;
    fast.hasAnchor = true;
    return fast;
}

}  // namespace zelor
