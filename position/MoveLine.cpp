#include "position/MoveLine.h"

#include "position/TextSupport.h"

namespace zelor {
namespace {

using MoveReading = Reading<GameMove>;

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

bool Wrapped(std::string_view word) {
    return word.size() >= 2 && word.front() == '(' && word.back() == ')';
}

// "(challenge)", "(time)" or "(TILES)".
std::optional<std::string> ReadParenthesised(std::string_view word, const std::string& at,
                                             GameMove& move) {
    const std::string_view inside = word.substr(1, word.size() - 2);
    if (EqualsIgnoringCase(inside, "challenge")) {
        move.kind = MoveKind::ChallengeBonus;
    } else if (EqualsIgnoringCase(inside, "time")) {
        move.kind = MoveKind::TimePenalty;
    } else {
        const Reading<std::string> tiles = ReadRackTiles(inside, at + "rack left");
        if (!tiles.value) return tiles.error;
        move.kind = MoveKind::EndRack;
    }
    return std::nullopt;
}

// "-", "--", "-7" or "-TILES".
std::optional<std::string> ReadDash(std::string_view word, const std::string& at, GameMove& move) {
    const std::string_view rest = word.substr(1);
    if (rest.empty()) {
        move.kind = MoveKind::Pass;
    } else if (rest == "-") {
        move.kind = MoveKind::Withdrawn;
    } else {
        move.kind = MoveKind::Exchange;
        const std::optional<int> count = ParseNumber(rest);
        if (count && *count > 0 && rest.front() != '+' && rest.front() != '-') {
            return std::nullopt;
        }
        const Reading<std::string> tiles = ReadRackTiles(rest, at + "exchange");
        if (!tiles.value) return tiles.error;
    }
    return std::nullopt;
}

std::optional<std::string> ReadPlay(std::string_view where, std::string_view word,
                                    const std::string& at, GameMove& move) {
    const std::optional<Placement> placement = ParseGameRecordCoordinates(where);
    if (!placement) {
        return at + "position " + Quoted(where) +
               ": not a square such as 8D (along row 8) or D8 (down column D)";
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.')) {
            return at + "word " + Quoted(word) + ": " + Describe(word, i) +
                   " is not a letter, a blank (small letter) or '.' for a tile on the board";
        }
    }
    move.kind = MoveKind::Play;
    move.placement = placement;
    move.word = std::string(word);
    return std::nullopt;
}

std::optional<std::string> ReadMove(const std::vector<std::string_view>& words,
                                    const std::string& at, GameMove& move) {
    const std::string_view last = words.back();
    const bool play = !Wrapped(last) && last.front() != '-';
    const std::size_t moveWords = play ? 2 : 1;
    if (words.size() < moveWords || words.size() > moveWords + 1) {
        return at + "expected RACK MOVE SCORE TOTAL, the line has " +
               std::to_string(words.size() + 2) + " fields";
    }
    if (words.size() > moveWords) {
        const Reading<std::string> rack = ReadRackTiles(words.front(), at + "rack");
        if (!rack.value) return rack.error;
        move.rack = *rack.value;
    }
    const std::size_t first = words.size() - moveWords;
    move.text = std::string(words[first]);
    if (play) move.text += " " + std::string(last);
    if (play) return ReadPlay(words[first], last, at, move);
    return Wrapped(last) ? ReadParenthesised(last, at, move) : ReadDash(last, at, move);
}

}  // namespace

Reading<GameMove> ParseMoveLine(std::string_view line, int number) {
    const std::string lineAt = "line " + std::to_string(number);
    const std::size_t colon = line.find(':');
    GameMove move;
    move.line = number;
    if (colon != std::string_view::npos) move.nick = std::string(Trim(line.substr(1, colon - 1)));
    if (move.nick.empty()) {
        return MoveReading::Refused(lineAt + ": a move line starts with '>NICK:'");
    }
    std::vector<std::string_view> words = SplitWords(line.substr(colon + 1));
    if (words.size() < 3) {
        return MoveReading::Refused(lineAt + ": expected RACK MOVE SCORE TOTAL after " +
                                    Quoted(line.substr(0, colon + 1)));
    }
    const std::optional<int> score = ParseNumber(words[words.size() - 2]);
    const std::optional<int> total = ParseNumber(words.back());
    if (!score || !total) {
        const std::string_view bad = score ? words.back() : words[words.size() - 2];
        return MoveReading::Refused(lineAt + ", " + (score ? "total" : "score") + ": " +
                                    Quoted(bad) + " is not a number such as +24 or 130");
    }
    move.score = *score;
    move.total = *total;
    words.resize(words.size() - 2);
    if (auto error = ReadMove(words, lineAt + ", ", move)) return MoveReading::Refused(*error);
    return {move, {}};
}

}  // namespace zelor
