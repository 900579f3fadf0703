#include "engine/BoardEdits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "wordlist/LetterCodes.h"

namespace zelor {
namespace {

constexpr std::string_view RowLetters = "ABCDEFGHIJKLMNO";
constexpr std::size_t MaxTokens = 5;

// A results line read back: the word, its first square, its direction and the
// 1-based indexes of the letters played by blanks (0 when absent).
struct ParsedLine {
    std::string_view word;
    int column = 0;
    int row = 0;
    bool vertical = false;
    std::array<int, 2> blankIndexes{};
};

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
bool DecodePosition(std::string_view code, ParsedLine& parsed) {
    if (code.size() < 2) return false;
    const bool horizontal = RowIndex(code.front()).has_value();
    const std::optional<int> row = RowIndex(horizontal ? code.front() : code.back());
    const std::optional<int> column =
        Number(horizontal ? code.substr(1) : code.substr(0, code.size() - 1));
    if (!row || !column || *column < 1 || *column > BoardSize) return false;
    parsed.row = *row;
    parsed.column = *column - 1;
    parsed.vertical = !horizontal;
    return true;
}

bool IsCapitalWord(std::string_view word) {
    if (word.size() < static_cast<std::size_t>(MinWordLength) ||
        word.size() > static_cast<std::size_t>(MaxWordLength)) {
        return false;
    }
    for (char c : word) {
        if (!IsCapital(c)) return false;
    }
    return true;
}

std::optional<ParsedLine> ParseLine(std::string_view line) {
    const std::vector<std::string_view> tokens = Tokens(line);
    if (tokens.size() < 3 || tokens.size() > MaxTokens || !Number(tokens[0])) return std::nullopt;
    ParsedLine parsed;
    parsed.word = tokens[1];
    if (!IsCapitalWord(parsed.word) || !DecodePosition(tokens[2], parsed)) return std::nullopt;
    const int lastStart = BoardSize - static_cast<int>(parsed.word.size());
    if ((parsed.vertical ? parsed.row : parsed.column) > lastStart) return std::nullopt;
    for (std::size_t t = 3; t < tokens.size(); ++t) {
        const std::optional<int> index = Number(tokens[t]);
        if (!index || *index < 1 || *index > static_cast<int>(parsed.word.size())) {
            return std::nullopt;
        }
        parsed.blankIndexes[t - 3] = *index;
    }
    return parsed;
}

}  // namespace

std::vector<Square> PlaceResultLine(BoardState& board, std::string_view line) {
    const std::optional<ParsedLine> parsed = ParseLine(line);
    if (!parsed) return {};
    std::vector<Square> written;
    for (std::size_t i = 0; i < parsed->word.size(); ++i) {
        const int offset = static_cast<int>(i);
        const Square square{parsed->column + (parsed->vertical ? 0 : offset),
                            parsed->row + (parsed->vertical ? offset : 0)};
        const std::uint8_t code = EncodeLetter(parsed->word[i]);
        const bool playedByBlank =
            parsed->blankIndexes[0] == offset + 1 || parsed->blankIndexes[1] == offset + 1;
        // A new tile takes its letter's value, or 0 when a blank plays it; a tile
        // already there keeps being a blank when it was one.
        const bool zeroPoints = board.HasLetter(square.column, square.row)
                                    ? board.TileValue(square.column, square.row) == 0
                                    : playedByBlank;
        board.PutTile(square.column, square.row, code, zeroPoints ? 0 : board.LetterValue(code));
        written.push_back(square);
    }
    return written;
}

}  // namespace zelor
