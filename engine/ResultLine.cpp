#include "engine/ResultLine.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "engine/BoardState.h"

namespace zelor {

namespace {
constexpr std::string_view RowLetters = "ABCDEFGHIJKLMNO";
constexpr std::size_t ScoreWidth = 4;
}  // namespace

std::string PositionCode(Direction direction, int column, int row) {
    const char rowLetter = RowLetters[static_cast<std::size_t>(row)];
    char number[16];
    const std::string_view columnNumber(number, std::to_chars(number, number + 16, column + 1).ptr);
    std::string code;
    if (direction == Direction::Horizontal) code += rowLetter;
    code += columnNumber;
    if (direction == Direction::Vertical) code += rowLetter;
    return code;
}

void AppendScoreField(std::string& line, int score) {
    char number[16];
    const std::string_view digits(number, std::to_chars(number, number + 16, score).ptr);
    const std::size_t width = ScoreFieldWidth(score);
    line.append(width - std::min(digits.size(), width), ' ');
    line += digits;
}

std::size_t ScoreFieldWidth(int score) {
    std::size_t digits = 1;
    for (; score >= 10; score /= 10)
        ++digits;
    return std::max(digits, ScoreWidth);
}

void AppendBlankIndex(std::string& blankText, int index) {
    blankText += ' ';
    blankText += std::to_string(index);
}

std::string MakeResultLine(int score, std::string_view word, std::string_view position,
                           std::string_view blankText) {
    std::string line;
    line.reserve(ScoreFieldWidth(score) + 2 + word.size() + 2 + position.size() +
                 (blankText.empty() ? 0 : 1 + blankText.size()));
    AppendScoreField(line, score);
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
