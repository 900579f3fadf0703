#include "position/BoardText.h"

#include <algorithm>
#include <vector>

#include "position/TextSupport.h"

namespace zelor {
namespace {

std::string At(int line, int column) {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
}

std::optional<std::string> CheckShape(const std::vector<std::string_view>& lines) {
    for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(BoardSize); ++i) {
        const int line = static_cast<int>(i) + 1;
        if (lines[i].size() < static_cast<std::size_t>(BoardSize)) {
            return At(line, static_cast<int>(lines[i].size()) + 1) +
                   "the line ends early, 15 characters expected";
        }
        if (lines[i].size() > static_cast<std::size_t>(BoardSize)) {
            return At(line, BoardSize + 1) + "the line is longer than 15 characters";
        }
    }
    if (lines.size() != static_cast<std::size_t>(BoardSize)) {
        const int line = static_cast<int>(std::min(lines.size(), std::size_t{BoardSize})) + 1;
        return At(line, 1) + "15 lines expected, the text has " + std::to_string(lines.size());
    }
    return std::nullopt;
}

bool IsSquareMark(char mark) {
    return mark == '.' || (mark >= 'A' && mark <= 'Z') || (mark >= 'a' && mark <= 'z');
}

}  // namespace

Reading<Squares> ParseBoardText(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (auto error = CheckShape(lines)) return Reading<Squares>::Refused(*error);
    Squares squares;
    for (int r = 0; r < BoardSize; ++r) {
        for (int c = 0; c < BoardSize; ++c) {
            const char mark = lines[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (!IsSquareMark(mark)) {
                return Reading<Squares>::Refused(At(r + 1, c + 1) + Describe(lines[r], c) +
                                                 " is not '.', a letter A-Z or a blank a-z");
            }
            squares[r * BoardSize + c] = mark;
        }
    }
    return {squares, {}};
}

std::string WriteBoardText(const Squares& squares) {
    std::string text;
    for (int r = 0; r < BoardSize; ++r) {
        text.append(squares.data() + r * BoardSize, BoardSize);
        text += '\n';
    }
    return text;
}

std::optional<std::string> ReadBoardText(std::string_view text, BoardState& board) {
    const Reading<Squares> read = ParseBoardText(text);
    PutOnBoard(read.value ? *read.value : EmptySquares(), board);
    if (!read.value) return read.error;
    return std::nullopt;
}

std::string WriteBoardText(const BoardState& board) {
    return WriteBoardText(SquaresOfBoard(board));
}

}  // namespace zelor
