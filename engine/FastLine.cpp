#include "engine/FastLine.h"

#include <algorithm>
#include <bit>

#include "engine/BlankChoice.h"
#include "engine/Scoring.h"

namespace zelor {
namespace {

// The board's tiles and their points, read once per search, with a border of
// empty squares so that neighbours need no bounds checks. Both orientations
// are kept: a line is then always a row of one of them, its neighbours the rows
// before and after, and its cross words run down the columns.
struct PaddedSquare {
    Tile tile = 0;  // 0 on an empty square and on the border
    std::uint8_t points = 0;
};
using PaddedGrid = std::array<std::array<PaddedSquare, BoardSize + 2>, BoardSize + 2>;

struct BoardGrids {
    PaddedGrid byRow;     // [row + 1][column + 1]
    PaddedGrid byColumn;  // [column + 1][row + 1]
    // Bit p set: a tile on position p of the row (column); indexed like the
    // grids, the border's are 0.
    std::array<std::uint32_t, BoardSize + 2> rowMasks;
    std::array<std::uint32_t, BoardSize + 2> columnMasks;

    explicit BoardGrids(const BoardState& board) : byRow{}, byColumn{}, rowMasks{}, columnMasks{} {
        for (int c = 0; c < BoardSize; ++c) {
            for (int r = 0; r < BoardSize; ++r) {
                if (!board.HasLetter(c, r)) continue;
                const std::uint8_t code = board.Letter(c, r);
                const PaddedSquare square{
                    code >= 65 && code <= 90 ? static_cast<Tile>(code - 64) : StrangeTile,
                    board.TileValue(c, r)};
                byRow[r + 1][c + 1] = square;
                byColumn[c + 1][r + 1] = square;
                rowMasks[r + 1] |= 1u << c;
                columnMasks[c + 1] |= 1u << r;
            }
        }
    }
    const PaddedGrid& Of(Direction direction) const {
        return direction == Direction::Horizontal ? byRow : byColumn;
    }
    const std::array<std::uint32_t, BoardSize + 2>& MasksOf(Direction direction) const {
        return direction == Direction::Horizontal ? rowMasks : columnMasks;
    }
};

// The board letters of the cross word through one square: those before it and
// those after it along the crossing line, in reading order.
struct CrossLetters {
    std::array<Tile, BoardSize> before{};
    int beforeCount = 0;
    std::array<Tile, BoardSize> after{};
    int afterCount = 0;
    int points = 0;
};

// The cross word through square `position` of line `index` of `grid`.
CrossLetters CrossLettersAt(const PaddedGrid& grid, int index, int position) {
    CrossLetters cross;
    const int column = position + 1;
    int first = index + 1;
    while (grid[first - 1][column].tile != 0)
        --first;
    for (int row = first; row <= index; ++row) {
        cross.before[cross.beforeCount++] = grid[row][column].tile;
        cross.points += grid[row][column].points;
    }
    for (int row = index + 2; grid[row][column].tile != 0; ++row) {
        cross.after[cross.afterCount++] = grid[row][column].tile;
        cross.points += grid[row][column].points;
    }
    return cross;
}

// The letters x among `wanted` for which before + x + after is a word of the list.
TileSet ValidCrossTiles(const WordGraph& graph, const CrossLetters& cross, TileSet wanted) {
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
        graph.ForEachChild(node, wanted, [&](Tile t, std::uint32_t child) {
            if (graph.Accepts(child)) valid |= 1u << t;
        });
        return valid;
    }
    const std::uint32_t node = graph.Walk(WordGraph::ForwardRoot(), before);
    if (node == 0) return 0;
    graph.ForEachChild(node, wanted, [&](Tile t, std::uint32_t child) {
        const std::uint32_t last = graph.Walk(child, after);
        if (last != 0 && graph.Accepts(last)) valid |= 1u << t;
    });
    return valid;
}

// The run of board tiles read backwards, as the two-way graph reads it from
// the run's last tile.
std::span<const Tile> Reversed(std::span<const Tile> run, std::array<Tile, BoardSize>& buffer) {
    std::reverse_copy(run.begin(), run.end(), buffer.begin());
    return {buffer.data(), run.size()};
}

// The letters among `candidates` that some word of the list holds just before
// the board tiles `run`: read backwards from its last tile, the two-way graph
// goes on with the letters that may stand before it.
TileSet LettersBefore(const WordGraph& graph, std::span<const Tile> run, TileSet candidates) {
    std::array<Tile, BoardSize> buffer{};
    const std::uint32_t node = graph.Walk(WordGraph::TwoWayRoot(), Reversed(run, buffer));
    return node == 0 ? 0 : graph.At(node).ChildTiles() & candidates;
}

// The letters y among `candidates` that some word holds just after `run`: the
// two-way graph reads y, then the run backwards.
TileSet LettersAfter(const WordGraph& graph, std::span<const Tile> run, TileSet candidates) {
    std::array<Tile, BoardSize> buffer{};
    const std::span<const Tile> reversed = Reversed(run, buffer);
    TileSet valid = 0;
    graph.ForEachChild(WordGraph::TwoWayRoot(), candidates, [&](Tile y, std::uint32_t child) {
        if (graph.Walk(child, reversed) != 0) valid |= 1u << y;
    });
    return valid;
}

// A tile laid just before or just after a run of board tiles joins the run in
// the play's word: only the letters that some word holds beside the run may go
// there.
void KeepLettersBesideRuns(FastLine& fast, const WordGraph& graph, TileSet wanted) {
    auto& squares = fast.squares;
    for (int start = 0; start < BoardSize; ++start) {
        if (squares[start].letter == 0) continue;
        int end = start;
        while (end + 1 < BoardSize && squares[end + 1].letter != 0)
            ++end;
        const std::span<const Tile> run(fast.letters.data() + start,
                                        static_cast<std::size_t>(end - start + 1));
        if (start > 0) {
            FastSquare& square = squares[start - 1];
            square.allowed = LettersBefore(graph, run, square.allowed & wanted);
        }
        if (end + 1 < BoardSize) {
            FastSquare& square = squares[end + 1];
            square.allowed = LettersAfter(graph, run, square.allowed & wanted);
        }
        start = end;
    }
}

void SetPremiums(FastSquare& square, PremiumKind premium) {
    square.letterFactor = static_cast<std::uint8_t>(LetterMultiplier(premium));
    square.wordFactor = static_cast<std::uint8_t>(WordMultiplier(premium));
    square.letterShare = static_cast<std::uint8_t>(LetterShare(premium));
    square.blankRank = static_cast<std::uint8_t>(BlankRank({premium, true, square.crossWord}));
    if (square.crossWord) square.crossShare = square.letterShare;
}

// The line's masks, from where its tiles and anchors stand.
void SetMasks(FastLine& fast, std::uint32_t tiles, std::uint32_t anchors) {
    fast.emptyBefore = AllSquares & ~(tiles << 1);
    fast.anchorBefore = AllSquares & (anchors << 1);
    fast.emptyAfter = AllSquares & ~(tiles >> 1);
}

// Fills `fast`, a row (horizontal words) or column (vertical words) of a board
// holding letters; its `line` tells which.
void BuildFastLine(const BoardState& board, const BoardGrids& grids, const WordGraph& graph,
                   TileSet wanted, FastLine& fast) {
    const BoardLine line = fast.line;
    const auto& masks = grids.MasksOf(line.direction);
    const std::uint32_t tiles = masks[line.index + 1];
    const std::uint32_t beside = masks[line.index] | masks[line.index + 2];
    const std::uint32_t empty = AllSquares & ~tiles;
    // An anchor: an empty square beside a tile, along the line or across it.
    const std::uint32_t anchors = empty & (beside | (tiles << 1) | (tiles >> 1));
    if (anchors == 0) return;
    const PaddedGrid& grid = grids.Of(line.direction);
    const auto& here = grid[line.index + 1];
    for (int p = 0; p < BoardSize; ++p) {
        FastSquare& square = fast.squares[p];
        const std::uint32_t bit = 1u << p;
        if ((tiles & bit) != 0) {
            square.letter = fast.letters[p] = here[p + 1].tile;
            square.points = here[p + 1].points;
            continue;
        }
        square.crossWord = (beside & bit) != 0;
        square.anchor = (anchors & bit) != 0;
        const Square at = line.At(p);
        SetPremiums(square, board.Premium(at.column, at.row));
        if (square.crossWord) {
            const CrossLetters cross = CrossLettersAt(grid, line.index, p);
            square.allowed = ValidCrossTiles(graph, cross, wanted);
            square.crossBase = cross.points * square.wordFactor;
        }
    }
    KeepLettersBesideRuns(fast, graph, wanted);
    for (std::uint32_t rest = anchors; rest != 0; rest &= rest - 1) {
        fast.hasAnchor = fast.hasAnchor || fast.squares[std::countr_zero(rest)].allowed != 0;
    }
    if (fast.hasAnchor) SetMasks(fast, tiles, anchors);
}

}  // namespace

FastLetterValues LetterValuesOf(const BoardState& board) {
    FastLetterValues values{};
    for (int t = 1; t < TileCount; ++t)
        values[t] = board.ActiveLetterValues()[t - 1];
    return values;
}

std::vector<FastLine> AnchorLines(const BoardState& board, const WordGraph& graph, TileSet wanted) {
    const BoardGrids grids(board);
    std::vector<FastLine> lines;
    lines.reserve(2 * BoardSize);
    for (const Direction direction : {Direction::Horizontal, Direction::Vertical}) {
        for (int index = 0; index < BoardSize; ++index) {
            FastLine& line = lines.emplace_back();
            line.line = BoardLine{direction, index};
            BuildFastLine(board, grids, graph, wanted, line);
            if (!line.hasAnchor) lines.pop_back();
        }
    }
    return lines;
}

FastLine EmptyBoardLine(const BoardState& board) {
    FastLine fast{BoardLine{Direction::Horizontal, CentreSquare}};
    for (int p = 0; p < BoardSize; ++p) {
        SetPremiums(fast.squares[p], board.Premium(p, CentreSquare));
    }
    fast.squares[CentreSquare].anchor = true;
    fast.hasAnchor = true;
    SetMasks(fast, 0, 1u << CentreSquare);
    return fast;
}

}  // namespace zelor
