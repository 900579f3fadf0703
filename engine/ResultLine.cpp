#include "engine/ResultLine.h"

#include "engine/BoardState.h"

namespace zelor {

namespace {
constexpr std::string_view RowLetters = "ABCDEFGHIJKLMNO";
constexpr std::size_t ScoreWidth = 4;
}  // namespace

std::string PositionCode(Direction direction, int column, int row) {
    const char rowLetter = RowLetters[static_cast<std::size_t>(row)];
    const std::string columnNumber = std::to_string(column + 1);
    return direction == Direction::Horizontal ? rowLetter + columnNumber : columnNumber + rowLetter;
}

std::string ScoreField(int score) {
    std::string digits = std::to_string(score);
    if (digits.size() >= ScoreWidth) return digits;
    return std::string(ScoreWidth - digits.size(), ' ') + digits;
}

void AppendBlankIndex(std::string& blankText, int index) {
    blankText += ' ';
    blankText += std::to_string(index);
}

std::string MakeResultLine(int score, std::string_view word, std::string_view position,
                           std::string_view blankText) {
    std::string line = ScoreField(score);
    line += "  ";
    line += word;
    line += "  ";
    line += position;
    if (!blankText.empty()) {
        line += ' ';
        line += blankText;
    }
    return line;
}

}  // namespace zelor
