// The text record of a found placement, as the results list shows it and as a
// double-click reads it back: score, word, position code and blank indexes.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelor {

// Direction of a word on the board: along a row or down a column.
enum class Direction : unsigned char { Horizontal, Vertical };

// "H8" for a horizontal word starting on row H, column 8; "8H" for a vertical one.
// column and row are 0..14.
std::string PositionCode(Direction direction, int column, int row);

// Appends the score right-aligned in 4 characters ("   5", "  42", "1234"); a
// score of more than 4 digits is written whole, so that no digit is lost.
void AppendScoreField(std::string& line, int score);
// The width of that field: 4, or the number of digits of a longer score.
std::size_t ScoreFieldWidth(int score);

// Appends " i" to a blank text for the letter at 1-based index i played by a blank.
void AppendBlankIndex(std::string& blankText, int index);

// Score field, two spaces, word, two spaces, position code, and when the word
// uses blanks one space followed by the blank text (" 3" or " 3 6").
std::string MakeResultLine(int score, std::string_view word, std::string_view position,
                           std::string_view blankText);

// A results line read back: its score, word, first square, direction and the
// 1-based indexes of the letters played by blanks (0 when absent).
struct ParsedResultLine {
    int score = 0;
    std::string_view word;  // a view into the line that was read
    int column = 0;
    int row = 0;
    Direction direction = Direction::Horizontal;
    std::array<int, 2> blankIndexes{};

    bool PlayedByBlank(int index) const {
        return index > 0 && (blankIndexes[0] == index || blankIndexes[1] == index);
    }
};

// Reads a results line (score, word, position code, up to two blank indexes);
// nothing when it does not follow that layout or its word leaves the board.
std::optional<ParsedResultLine> ParseResultLine(std::string_view line);

}  // namespace zelor
