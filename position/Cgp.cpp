#include "position/Cgp.h"

#include <algorithm>

#include "position/TextSupport.h"

namespace zelor {
namespace {

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::string RowAt(int row) {
    return "line 1, board row " + std::to_string(row) + ": ";
}

// One row of the board field into squares r * 15 ...; a message when refused.
std::optional<std::string> ReadRow(std::string_view row, int r, Squares& squares) {
    int column = 0;
    for (std::size_t i = 0; i < row.size();) {
        const char c = row[i];
        if (c >= '0' && c <= '9') {
            std::size_t end = i;
            while (end < row.size() && row[end] >= '0' && row[end] <= '9')
                ++end;
            const std::optional<int> run = ParseNumber(row.substr(i, end - i));
            if (end - i > 2 || !run || *run < 1) {
                return RowAt(r + 1) + "'" + std::string(row.substr(i, end - i)) +
                       "' is not a count of 1 to 15 empty squares";
            }
            column += *run;
            i = end;
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            if (column < BoardSize) squares[r * BoardSize + column] = c;
            ++column;
            ++i;
        } else {
            return RowAt(r + 1) + Describe(row, i) +
                   " is not a tile A-Z, a blank a-z or a count of empty squares";
        }
        if (column > BoardSize) {
            return RowAt(r + 1) + "the row has more than 15 squares";
        }
    }
    if (column < BoardSize) {
        return RowAt(r + 1) + "the row has " + std::to_string(column) + " squares, 15 expected";
    }
    return std::nullopt;
}

std::optional<std::string> ReadBoard(std::string_view field, Squares& squares) {
    const std::vector<std::string_view> rows = SplitAt(field, '/');
    if (rows.size() != static_cast<std::size_t>(BoardSize)) {
        return "line 1, board: " + std::to_string(rows.size()) + " rows, 15 expected";
    }
    for (int r = 0; r < BoardSize; ++r) {
        if (auto error = ReadRow(rows[static_cast<std::size_t>(r)], r, squares)) return error;
    }
    return std::nullopt;
}

// Operations are named by small letters ("lex", "bb", ...); racks use capitals.
bool IsOpcode(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::optional<std::string> ReadRacks(std::string_view field, Position& position) {
    for (std::string_view rack : SplitAt(field, '/')) {
        Reading<std::string> tiles = ReadRackTiles(rack, "line 1, racks");
        if (!tiles.value) return tiles.error;
        position.racks.push_back(std::move(*tiles.value));
    }
    return std::nullopt;
}

std::optional<std::string> ReadScores(std::string_view field, Position& position) {
    for (std::string_view score : SplitAt(field, '/')) {
        const std::optional<int> value = ParseNumber(score);
        if (!value) {
            return "line 1, scores: '" + std::string(score) + "' is not a number";
        }
        position.scores.push_back(*value);
    }
    return std::nullopt;
}

// The operations after the fields: "opcode operands;" each. Only the lexicon
// is kept.
void ReadOperations(const std::vector<std::string_view>& words, std::size_t first,
                    Position& position) {
    std::string all;
    for (std::size_t i = first; i < words.size(); ++i)
        all += std::string(words[i]) + ' ';
    for (std::string_view operation : SplitAt(all, ';')) {
        const std::vector<std::string_view> parts = SplitWords(operation);
        if (parts.size() >= 2 && parts[0] == "lex") position.lexicon = std::string(parts[1]);
    }
}

std::optional<std::string> ReadFields(const std::vector<std::string_view>& words,
                                      Position& position) {
    if (auto error = ReadBoard(words[0], position.squares)) return error;
    std::size_t next = 1;
    const auto fieldAhead = [&] { return next < words.size() && !IsOpcode(words[next]); };
    if (fieldAhead()) {
        if (auto error = ReadRacks(words[next++], position)) return error;
    }
    if (fieldAhead()) {
        if (auto error = ReadScores(words[next++], position)) return error;
    }
    if (fieldAhead()) {
        const std::optional<int> zeros = ParseNumber(words[next]);
        if (!zeros || *zeros < 0) {
            return "line 1, scoreless turns: '" + std::string(words[next]) + "' is not a count";
        }
        position.zeroTurns = *zeros;
        ++next;
    }
    ReadOperations(words, next, position);
    return std::nullopt;
}

}  // namespace

Reading<Position> ParseCgp(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<std::string_view> filled;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (Trim(lines[i]).empty()) continue;
        if (!filled.empty()) {
            return Reading<Position>::Refused("line " + std::to_string(i + 1) +
                                              ": a position is written on one line");
        }
        filled.push_back(lines[i]);
    }
    if (filled.empty()) return Reading<Position>::Refused("line 1: the text is empty");
    Position position;
    if (auto error = ReadFields(SplitWords(filled.front()), position)) {
        return Reading<Position>::Refused(*error);
    }
    return {position, {}};
}

std::string WriteCgp(const Position& position) {
    std::string text;
    for (int r = 0; r < BoardSize; ++r) {
        if (r > 0) text += '/';
        int run = 0;
        for (int c = 0; c < BoardSize; ++c) {
            const char mark = position.squares[r * BoardSize + c];
            if (mark == '.') {
                ++run;
                continue;
            }
            if (run > 0) text += std::to_string(run);
            run = 0;
            text += mark;
        }
        if (run > 0) text += std::to_string(run);
    }
    const std::size_t players =
        std::max<std::size_t>(2, std::max(position.racks.size(), position.scores.size()));
    for (std::size_t field = 0; field < 2; ++field) {
        text += ' ';
        for (std::size_t p = 0; p < players; ++p) {
            if (p > 0) text += '/';
            if (field == 0) {
                text += p < position.racks.size() ? position.racks[p] : std::string();
            } else {
                text += std::to_string(p < position.scores.size() ? position.scores[p] : 0);
            }
        }
    }
    text += ' ' + std::to_string(position.zeroTurns);
    if (!position.lexicon.empty()) text += " lex " + position.lexicon + ';';
    return text;
}

}  // namespace zelor
