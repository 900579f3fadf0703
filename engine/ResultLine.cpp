#include "engine/ResultLine.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <vector>

#include "engine/BoardState.h"

namespace zelor {

namespace {
constexpr std::string_view RowLetters = "ABCDEFGHIJKLMNO";
constexpr std::size_t ScoreWidth = 4;
constexpr std::size_t MaxTokens = 5;  // score, word, position, two blank indexes

std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(line.find(' ', i), line.size());
        tokens.push_back(line.substr(i, end - i));
        i = end;
    }
    return tokens;
}

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> RowIndex(char letter) {
    const std::size_t index = RowLetters.find(letter);
    if (index == std::string_view::npos) return std::nullopt;
    return static_cast<int>(index);
}

// "H4": row H from column 4, horizontal; "4H": column 4 from row H, vertical.
bool DecodePosition(std::string_view code, ParsedResultLine& parsed) {
    if (code.size() < 2) return false;
    const bool horizontal = RowIndex(code.front()).has_value();
    const std::optional<int> row = RowIndex(horizontal ? code.front() : code.back());
    const std::optional<int> column =
        Number(horizontal ? code.substr(1) : code.substr(0, code.size() - 1));
    if (!row || !column || *column < 1 || *column > BoardSize) return false;
    parsed.row = *row;
    parsed.column = *column - 1;
    parsed.direction = horizontal ? Direction::Horizontal : Direction::Vertical;
    return true;
}

bool IsCapitalWord(std::string_view word) {
    if (word.size() < static_cast<std::size_t>(MinWordLength) ||
        word.size() > static_cast<std::size_t>(MaxWordLength)) {
        return false;
    }
    return std::all_of(word.begin(), word.end(), IsCapital);
}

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

std::optional<ParsedResultLine> ParseResultLine(std::string_view line) {
    const std::vector<std::string_view> tokens = Tokens(line);
    if (tokens.size() < 3 || tokens.size() > MaxTokens) return std::nullopt;
    const std::optional<int> score = Number(tokens[0]);
    if (!score) return std::nullopt;
    ParsedResultLine parsed;
    parsed.score = *score;
    parsed.word = tokens[1];
    if (!IsCapitalWord(parsed.word) || !DecodePosition(tokens[2], parsed)) return std::nullopt;
    const int lastStart = BoardSize - static_cast<int>(parsed.word.size());
    const bool vertical = parsed.direction == Direction::Vertical;
    if ((vertical ? parsed.row : parsed.column) > lastStart) return std::nullopt;
    for (std::size_t t = 3; t < tokens.size(); ++t) {
        const std::optional<int> index = Number(tokens[t]);
        if (!index || *index < 1 || *index > static_cast<int>(parsed.word.size())) {
            return std::nullopt;
        }
        parsed.blankIndexes[t - 3] = *index;
    }
    return parsed;
}

}  // namespace zelor
