#include "tests/gui/board/BoardConsistency.h"

#include <sstream>

#include "engine/BoardLine.h"
#include "engine/CrossWord.h"
#include "wordlist/LetterCodes.h"

namespace zelor::test {
namespace {

constexpr Direction Directions[] = {Direction::Horizontal, Direction::Vertical};

std::string Describe(const char* what, int column, int row, int found, int expected) {
    std::ostringstream text;
    text << what << " at column " << column << ", row " << row << ": " << found << ", expected "
         << expected;
    return text.str();
}

// The summary of a line counted from its squares.
LineSummary CountedSummary(const BoardState& board, BoardLine line) {
    LineSummary summary;
    for (int position = 0; position < BoardSize; ++position) {
        const Square square = line.At(position);
        if (!board.HasLetter(square.column, square.row)) continue;
        if (summary.count++ == 0) summary.first = position;
        summary.last = position;
    }
    return summary;
}

std::string LineDisagreement(const BoardState& board, BoardLine line) {
    const LineSummary counted = CountedSummary(board, line);
    const LineSummary kept = SummaryOf(board, line);
    if (counted.count == kept.count && counted.first == kept.first && counted.last == kept.last) {
        return {};
    }
    std::ostringstream text;
    text << (line.direction == Direction::Horizontal ? "row " : "column ") << line.index
         << " summary (count, first, last) is " << kept.count << ", " << kept.first << ", "
         << kept.last << "; the squares give " << counted.count << ", " << counted.first << ", "
         << counted.last;
    return text.str();
}

// The cache of one empty square for the cross words running in `direction`.
std::string SquareCacheDisagreement(const WordList& words, const BoardState& board,
                                    BoardState& fresh, Square square, Direction direction) {
    const BoardLine line{direction,
                         direction == Direction::Horizontal ? square.row : square.column};
    const int position = direction == Direction::Horizontal ? square.column : square.row;
    const CacheFields fields = CacheFieldsOf(direction);
    const auto& kept = board.CacheAt(square.column, square.row);
    int refused = 0;
    for (int slot = 1; slot <= LetterCount; ++slot) {
        const auto flag = static_cast<CrossFlag>(kept[slot][fields.flag]);
        if (flag == CrossFlag::Unknown) continue;
        const auto letter = static_cast<std::uint8_t>(CodeA + slot - 1);
        const CrossWordCheck now = CheckCrossWord(words, fresh, line, position, letter);
        const bool agrees = flag == CrossFlag::Invalid
                                ? now.outcome == CrossOutcome::Invalid
                                : flag == CrossFlag::Valid && now.outcome == CrossOutcome::Valid &&
                                      now.score == kept[slot][fields.score];
        if (!agrees) {
            return Describe(direction == Direction::Horizontal ? "stale horizontal cross word"
                                                               : "stale vertical cross word",
                            square.column, square.row, static_cast<int>(flag),
                            static_cast<int>(now.outcome)) +
                   " for letter " + static_cast<char>(letter);
        }
        refused += flag == CrossFlag::Invalid ? 1 : 0;
    }
    const int count = kept[0][fields.rejectCount];
    if (count != refused)
        return Describe("reject count", square.column, square.row, count, refused);
    return {};
}

}  // namespace

std::string BoardDisagreement(const BoardState& board) {
    int letters = 0;
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            const std::uint8_t code = board.Letter(column, row);
            if (code != 0 && !IsLetterCode(code)) {
                return Describe("letter code", column, row, code, 0);
            }
            if (!board.HasLetter(column, row) && board.TileValue(column, row) != 0) {
                return Describe("value of an empty square", column, row,
                                board.TileValue(column, row), 0);
            }
            letters += board.HasLetter(column, row) ? 1 : 0;
        }
    }
    for (Direction direction : Directions) {
        for (int index = 0; index < BoardSize; ++index) {
            std::string problem = LineDisagreement(board, {direction, index});
            if (!problem.empty()) return problem;
        }
    }
    if (board.BoardLetterCount() != letters) {
        return "letter count " + std::to_string(board.BoardLetterCount()) + ", the squares hold " +
               std::to_string(letters);
    }
    return {};
}

std::string CacheDisagreement(const WordList& words, const BoardState& board) {
    BoardState fresh = board;
    fresh.ClearCache();
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            if (board.HasLetter(column, row)) continue;
            for (Direction direction : Directions) {
                std::string problem =
                    SquareCacheDisagreement(words, board, fresh, {column, row}, direction);
                if (!problem.empty()) return problem;
            }
        }
    }
    return {};
}

}  // namespace zelor::test
