#include "position/Coordinates.h"

#include "engine/BoardState.h"
#include "position/TextSupport.h"

namespace zelor {
namespace {

// A letter 'A'.. (either case) and a number 1.. on the board: index 0..14 each.
struct LetterAndNumber {
    int letter = 0;
    int number = 0;
};

// "D8" when letterFirst, else "8D"; nothing when the text has another form.
std::optional<LetterAndNumber> Split(std::string_view text, bool letterFirst) {
    if (text.size() < 2 || text.size() > 3) return std::nullopt;
    const char letterChar = letterFirst ? text.front() : text.back();
    const std::string_view digits = letterFirst ? text.substr(1) : text.substr(0, text.size() - 1);
    const char upper = letterChar >= 'a' && letterChar <= 'z'
                           ? static_cast<char>(letterChar - 'a' + 'A')
                           : letterChar;
    const std::optional<int> number = ParseNumber(digits);
    if (upper < 'A' || upper >= 'A' + BoardSize || !number || digits.front() == '+' ||
        digits.front() == '-' || *number < 1 || *number > BoardSize) {
        return std::nullopt;
    }
    return LetterAndNumber{upper - 'A', *number - 1};
}

char LetterOf(int index) {
    return static_cast<char>('A' + index);
}

}  // namespace

// The column's letter first for a play down the column, last for a play along
// the row.
std::optional<Placement> ParseGameRecordCoordinates(std::string_view text) {
    for (const bool letterFirst : {true, false}) {
        const std::optional<LetterAndNumber> split = Split(text, letterFirst);
        if (!split) continue;
        const Direction direction = letterFirst ? Direction::Vertical : Direction::Horizontal;
        return Placement{direction, split->letter, split->number};
    }
    return std::nullopt;
}

std::string GameRecordCoordinates(const Placement& placement) {
    const std::string row = std::to_string(placement.row + 1);
    const char column = LetterOf(placement.column);
    return placement.direction == Direction::Horizontal ? row + column : column + row;
}

std::string PositionCodeOf(const Placement& placement) {
    return PositionCode(placement.direction, placement.column, placement.row);
}

}  // namespace zelor
