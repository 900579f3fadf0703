// The text files and racks that zelor-cli reads: a rack text (up to an escaped
// end, as FuzzedDataProvider reads strings), then a board text. The verdicts
// are held against the file layout stated here: 15 lines of 15 characters from
// ".A-Za-z", carriage returns before line ends and one final line end allowed.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/SearchRequest.h"
#include "fuzz/FuzzSupport.h"
#include "position/BoardText.h"

namespace zelor::fuzz {
namespace {

// The squares of an acceptable board text, row by row, or nothing.
std::optional<std::string> ExpectedSquares(std::string text) {
    if (!text.empty() && text.back() == '\n') text.pop_back();
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    std::string squares;
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        squares += line;
        if (line.size() != BoardSize) return std::nullopt;
    }
    const auto isSquare = [](char c) {
        return c == '.' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    if (lines.size() != BoardSize || !std::all_of(squares.begin(), squares.end(), isSquare)) {
        return std::nullopt;
    }
    return squares;
}

// The letters, values, count and line summaries of the board agree with the squares.
void CheckBoard(const BoardState& board, const std::string& squares) {
    int letters = 0;
    for (int r = 0; r < BoardSize; ++r) {
        for (int c = 0; c < BoardSize; ++c) {
            const char mark = squares[r * BoardSize + c];
            const bool blank = mark >= 'a' && mark <= 'z';
            const int code = mark == '.' ? 0 : blank ? mark - 'a' + 'A' : mark;
            letters += code ? 1 : 0;
            Require(board.Letter(c, r) == code, "the square's letter");
            Require(board.TileValue(c, r) == (code && !blank ? board.LetterValue(code) : 0),
                    "the square's points");
        }
    }
    Require(board.BoardLetterCount() == letters, "the number of letters");
    for (int k = 0; k < BoardSize; ++k) {
        int inColumn = 0, inRow = 0;
        for (int i = 0; i < BoardSize; ++i) {
            inColumn += board.HasLetter(k, i) ? 1 : 0;
            inRow += board.HasLetter(i, k) ? 1 : 0;
        }
        Require(board.ColumnSummary(k).count == inColumn && board.RowSummary(k).count == inRow,
                "the line counts");
    }
}

void CheckBoardText(const std::string& text) {
    BoardState board;
    board.SelectLetterValues(WordListIndex::Ods);
    board.PutTile(3, 4, 'Q', 8);  // a game in progress, replaced by the file's board
    const auto error = ReadBoardText(text, board);
    const auto squares = ExpectedSquares(text);
    Require(error.has_value() != squares.has_value(), "accepted exactly when well formed");
    if (squares) {
        CheckBoard(board, *squares);
        Require(ReadBoardText(WriteBoardText(board), board) == std::nullopt,
                "written board reads back");
        CheckBoard(board, *squares);
        return;
    }
    Require(error->rfind("line ", 0) == 0 && error->find(", column ") != std::string::npos,
            "the message names the line and column");
    Require(board.BoardLetterCount() == 0 && !board.HasLetter(3, 4),
            "a refused text leaves no tile");
}

void CheckRack(const std::string& text) {
    const RackReading rack = ReadRack(text);
    std::string letters;
    std::copy_if(text.begin(), text.end(), std::back_inserter(letters),
                 [](char c) { return c >= 'A' && c <= 'Z'; });
    const auto blanks = std::count(text.begin(), text.end(), '?');
    Require(rack.letters == letters && rack.blanks == blanks, "the rack's letters and blanks");
    const int tiles = static_cast<int>(letters.size() + blanks);
    const int message = blanks >= 3 ? 1 : letters.empty() ? 3 : tiles > 15 ? 4 : 0;
    Require(RackMessageNumber(rack) == message, "the message that refuses the rack");
}

}  // namespace
}  // namespace zelor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    zelor::fuzz::CheckRack(input.ConsumeRandomLengthString(64));
    zelor::fuzz::CheckBoardText(input.ConsumeRemainingBytesAsString());
    return 0;
}
