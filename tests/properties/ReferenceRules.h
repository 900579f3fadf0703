// The game's rules written a second time, plainly and without the search code:
// a board of tiles, the text of a results line, the validity and the score of
// one placement counted square by square, and a brute-force list of every valid
// placement. The property tests hold the searches against it.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace zelor::properties {

inline constexpr int Size = 15;
inline constexpr int Centre = 7;

// Premium squares, as numbered in the board's premium map.
enum Premium { Plain = 0, DoubleLetter = 1, TripleLetter = 2, DoubleWord = 3, TripleWord = 4 };

struct Tile {
    char letter = 0;  // 'A'..'Z'; 0 on an empty square
    int value = 0;    // points of the tile, 0 for a blank
};

struct Grid {
    std::array<Tile, Size * Size> tiles{};

    Tile& at(int c, int r) { return tiles[c * Size + r]; }
    const Tile& at(int c, int r) const { return tiles[c * Size + r]; }
    bool Occupied(int c, int r) const;  // false off the board
    bool IsEmpty() const;
};

struct Rack {
    std::array<int, 26> letters{};  // how many of each letter A..Z
    int blanks = 0;

    int TileCount() const;
    std::string Text() const;  // letters then one '?' per blank
};

struct Rules {
    std::set<std::string> words;
    std::array<int, 26> letterValues{};
    std::array<int, Size * Size> premiums{};  // index c * 15 + r
    bool sevenOfEight = false;                // only 7 tiles earn the bonus, 8 are refused

    int Value(char letter) const { return letterValues[letter - 'A']; }
    int PremiumAt(int c, int r) const { return premiums[c * Size + r]; }
};

struct Placement {
    std::string word;
    bool vertical = false;
    int column = 0;  // square of the first letter
    int row = 0;
    std::vector<int> blankIndexes;  // 0-based indexes of the letters played by blanks
    int score = 0;

    // A placement whatever its blanks: the word, its direction and its square.
    std::tuple<std::string, bool, int, int> Key() const { return {word, vertical, column, row}; }
};

// A word that a new tile forms across the placement's line: its text, its
// direction, its first square and its score.
struct CrossWord {
    std::string text;
    bool vertical = false;
    int column = 0;
    int row = 0;
    int score = 0;
};

// Reads a results line ("  24  MOTS  H4", "  68  ABRITES  H2  3 6"); nothing when
// it does not follow that layout.
std::optional<Placement> ParseLine(std::string_view line);
std::string FormatLine(const Placement& placement);
// "H4" for a horizontal word from row H, column 4; "4H" for a vertical one.
std::string PositionText(bool vertical, int column, int row);

// Why the placement may not be played on this grid with this rack, or an empty
// text when it may; `score` then gets its score.
std::string FindFault(const Grid& grid, const Rack& rack, const Rules& rules,
                      const Placement& placement, int& score);

// Every valid placement with its score, blanks used only for letters the rack
// lacks, in every square they could stand on. On an empty board only the
// horizontal placements through the centre, as the opening search lists them.
std::vector<Placement> AllPlacements(const Grid& grid, const Rack& rack, const Rules& rules);

// The cross words of the placement's new tiles, in the order of the tiles
// along its word, whether or not they are in the list.
std::vector<CrossWord> CrossWordsOf(const Grid& grid, const Rules& rules,
                                    const Placement& placement);

// Puts the placement's new tiles on the grid.
void Play(Grid& grid, const Rules& rules, const Placement& placement);

}  // namespace zelor::properties
