// One row or column of the board as the fast move generator reads it: per
// square, the board tile or the premiums a new tile would get, the letters the
// rack may lay there (their cross word is a word of the list, and some word
// holds them beside the line's tiles next to the square), and whether the
// square is an anchor (an empty square where a new tile touches the board).
// Built afresh for every search from the board, the rack and the word graph.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/BoardLine.h"
#include "engine/BoardState.h"
#include "wordlist/WordGraph.h"

namespace zelor {

// A board code that is not one of A..Z (the board's writers never leave one,
// but the board is plain data): no word holds it.
inline constexpr Tile StrangeTile = 31;

// Bit t set: tile t (1..26) may go there.
using TileSet = std::uint32_t;
inline constexpr TileSet AllTiles = ((1u << 27) - 1) & ~1u;

struct FastSquare {
    Tile letter = 0;                // board tile 1..26 (or StrangeTile); 0 on an empty square
    std::uint8_t points = 0;        // the board tile's TileValues entry
    std::uint8_t letterFactor = 1;  // premiums a new tile here gets
    std::uint8_t wordFactor = 1;
    std::uint8_t blankRank = 1;    // how much a blank loses here (1 least .. 5)
    std::uint8_t letterShare = 1;  // letterFactor * wordFactor
    bool crossWord = false;        // a board letter beside it across the line
    std::uint8_t crossShare = 0;   // letterShare on a cross-word square, else 0
    bool anchor = false;
    // The letters a play may lay here: their cross word is in the list, and
    // some word holds them beside the board tiles just before or after.
    TileSet allowed = AllTiles;
    int crossBase =
        0;  // the cross word's board letters times wordFactor: its score without the new tile
};

// Every square of a line as a mask: bit p for square p.
inline constexpr std::uint32_t AllSquares = (1u << BoardSize) - 1;

struct FastLine {
    BoardLine line;
    std::array<FastSquare, BoardSize> squares{};
    bool hasAnchor = false;
    std::array<Tile, BoardSize> letters{};  // each square's board tile, 0 where empty
    // Bit p set: no tile stands just before square p (or p is the first);
    // square p - 1 is an anchor; no tile stands just after square p (or p is
    // the last).
    std::uint32_t emptyBefore = 0;
    std::uint32_t anchorBefore = 0;
    std::uint32_t emptyAfter = 0;
};

// The points of each tile 1..26 in the list's letter values (index 0 unused).
using FastLetterValues = std::array<int, TileCount>;
FastLetterValues LetterValuesOf(const BoardState& board);

// The rows (horizontal words), then the columns (vertical words), of a board
// holding letters that hold an anchor where some of the `wanted` letters may go
// (the letters a play may lay: those of the rack, or all with a blank). A
// square's allowed letters are only ever some of these.
std::vector<FastLine> AnchorLines(const BoardState& board, const WordGraph& graph, TileSet wanted);

// Row H of the empty board, whose only anchor is the centre square.
inline constexpr int CentreSquare = 7;
FastLine EmptyBoardLine(const BoardState& board);

}  // namespace zelor
