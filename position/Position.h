// A position as the position files give it, apart from any board state: the
// squares, the racks and scores of the players, and the lexicon named.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/BoardState.h"

namespace zelor {

// The squares row by row, index r * 15 + c: '.' an empty square, 'A'-'Z' a
// tile, 'a'-'z' a blank standing for that letter.
using Squares = std::array<char, BoardSize * BoardSize>;

Squares EmptySquares();

struct Position {
    Squares squares = EmptySquares();
    std::vector<std::string> racks;  // the player to move first; '?' a blank, "" unknown
    std::vector<int> scores;         // in the order of the racks; empty when unknown
    int zeroTurns = 0;               // scoreless turns just before the position
    std::string lexicon;             // as named by the file, "" when it names none

    // The rack of the player to move, "" when the file does not give it.
    std::string RackToMove() const { return racks.empty() ? std::string() : racks.front(); }
};

// What a reader returns: the value, or the message that refuses the text (it
// names the line and, where it helps, the field at fault).
template <typename T>
struct Reading {
    std::optional<T> value;
    std::string error;

    static Reading Refused(std::string message) { return {std::nullopt, std::move(message)}; }
};

// The squares of the board: a tile worth 0 points is written as a blank.
Squares SquaresOfBoard(const BoardState& board);

// Starts a new game on the board and lays the squares, each tile worth its
// letter's value in the board's ActiveLetterValues, each blank 0.
void PutOnBoard(const Squares& squares, BoardState& board);

}  // namespace zelor
