#include "engine/BoardText.h"

#include <cstdio>
#include <vector>

namespace zelor {
namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string Describe(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) return std::string("'") + c + "'";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return std::string("the byte ") + hex;
}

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

}  // namespace

std::optional<std::string> ReadBoardText(std::string_view text, BoardState& board) {
    board.NewGame();
    const std::vector<std::string_view> lines = SplitLines(text);
    if (auto error = CheckShape(lines)) return error;
    for (int r = 0; r < BoardSize; ++r) {
        for (int c = 0; c < BoardSize; ++c) {
            const char mark = lines[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (mark == '.') continue;
            if (IsCapital(mark)) {
                const auto code = static_cast<std::uint8_t>(mark);
                board.PutTile(c, r, code, board.LetterValue(code));
            } else if (mark >= 'a' && mark <= 'z') {
                board.PutTile(c, r, static_cast<std::uint8_t>(mark - 'a' + 'A'), 0);
            } else {
                board.NewGame();
                return At(r + 1, c + 1) + Describe(mark) +
                       " is not '.', a letter A-Z or a blank a-z";
            }
        }
    }
    return std::nullopt;
}

std::string WriteBoardText(const BoardState& board) {
    std::string text;
    for (int r = 0; r < BoardSize; ++r) {
        for (int c = 0; c < BoardSize; ++c) {
            const char letter = static_cast<char>(board.Letter(c, r));
            if (!board.HasLetter(c, r)) {
                text += '.';
            } else {
                text += board.TileValue(c, r) == 0 ? static_cast<char>(letter - 'A' + 'a') : letter;
            }
        }
        text += '\n';
    }
    return text;
}

}  // namespace zelor
