#include "position/GameRecord.h"

#include <algorithm>

#include "position/MoveLine.h"
#include "position/TextSupport.h"

namespace zelor {
namespace {

using RecordReading = Reading<GameRecord>;

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string SquareName(int column, int row) {
    return std::string(1, static_cast<char>('A' + row)) + std::to_string(column + 1);
}

// The state of a record while it is read: the squares so far, and the squares
// each move laid, so that a withdrawn play can take its own tiles back.
struct RecordBuilder {
    GameRecord record;
    Squares squares = EmptySquares();
    std::vector<std::vector<int>> laid;
    std::vector<bool> withdrawn;
    std::string* note = nullptr;  // the note that following plain lines continue
};

std::optional<std::string> LayPlay(const GameMove& move, RecordBuilder& builder) {
    const Placement placement = *move.placement;
    const std::string at = "line " + std::to_string(move.line) + ", word '" + move.word + "': ";
    std::vector<int> laid;
    for (std::size_t i = 0; i < move.word.size(); ++i) {
        const int step = static_cast<int>(i);
        const bool across = placement.direction == Direction::Horizontal;
        const int c = placement.column + (across ? step : 0);
        const int r = placement.row + (across ? 0 : step);
        if (c >= BoardSize || r >= BoardSize) {
            return at + "the play runs off the board at letter " + std::to_string(i + 1);
        }
        const char mark = move.word[i];
        char& square = builder.squares[r * BoardSize + c];
        if (mark == '.' && square == '.') {
            return at + "letter " + std::to_string(i + 1) + " is '.' but square " +
                   SquareName(c, r) + " is empty";
        }
        if (mark != '.' && square != '.' && Upper(mark) != Upper(square)) {
            return at + "letter " + std::to_string(i + 1) + " '" + mark +
                   "' runs over a different tile ('" + square + "' on " + SquareName(c, r) + ")";
        }
        if (square == '.') {
            square = mark;
            laid.push_back(r * BoardSize + c);
        }
    }
    builder.laid.back() = laid;
    return std::nullopt;
}

std::optional<std::string> Withdraw(const GameMove& move, RecordBuilder& builder) {
    const auto& moves = builder.record.moves;
    for (std::size_t j = moves.size() - 1; j-- > 0;) {
        if (moves[j].kind != MoveKind::Play || moves[j].player != move.player ||
            builder.withdrawn[j]) {
            continue;
        }
        for (int square : builder.laid[j])
            builder.squares[static_cast<std::size_t>(square)] = '.';
        builder.withdrawn[j] = true;
        return std::nullopt;
    }
    return "line " + std::to_string(move.line) + ": '--' withdraws a play, but " + move.nick +
           " has no play before it";
}

// The player of a nick: by the #player lines, else in the order of the moves.
std::optional<int> PlayerOf(const std::string& nick, GameRecord& record) {
    for (int p = 0; p < 2; ++p) {
        if (record.nicks[p] == nick) return p;
    }
    for (int p = 0; p < 2; ++p) {
        if (record.nicks[p].empty()) {
            record.nicks[p] = nick;
            return p;
        }
    }
    return std::nullopt;
}

std::optional<std::string> AddMove(std::string_view line, int number, RecordBuilder& builder) {
    Reading<GameMove> read = ParseMoveLine(line, number);
    if (!read.value) return read.error;
    GameMove& move = *read.value;
    const std::optional<int> player = PlayerOf(move.nick, builder.record);
    if (!player) {
        return "line " + std::to_string(number) + ": '" + move.nick +
               "' is neither of the two players '" + builder.record.nicks[0] + "' and '" +
               builder.record.nicks[1] + "'";
    }
    move.player = *player;
    builder.record.moves.push_back(std::move(move));
    builder.laid.emplace_back();
    builder.withdrawn.push_back(false);
    const GameMove& added = builder.record.moves.back();
    std::optional<std::string> error;
    if (added.kind == MoveKind::Play) error = LayPlay(added, builder);
    if (added.kind == MoveKind::Withdrawn) error = Withdraw(added, builder);
    builder.record.boards.push_back(builder.squares);
    builder.note = nullptr;
    return error;
}

void AppendNote(std::string& note, std::string_view text) {
    if (!note.empty()) note += '\n';
    note += text;
}

std::optional<std::string> AddPragma(std::string_view line, int number, RecordBuilder& builder) {
    GameRecord& record = builder.record;
    const std::string_view body = line.substr(1);
    const std::size_t end = std::min(body.find_first_of(" \t"), body.size());
    const std::string_view keyword = body.substr(0, end);
    const std::string_view rest = Trim(body.substr(end));
    const bool continuesNote = keyword == "note";
    if (continuesNote) {
        std::string& note = record.moves.empty() ? record.note : record.moves.back().note;
        AppendNote(note, rest);
        builder.note = &note;
    } else {
        builder.note = nullptr;
    }
    const int player = keyword == "player1" || keyword == "rack1"   ? 0
                       : keyword == "player2" || keyword == "rack2" ? 1
                                                                    : -1;
    if (player >= 0 && keyword.substr(0, 4) == "rack") {
        const Reading<std::string> rack =
            ReadRackTiles(rest, "line " + std::to_string(number) + ", rack");
        if (!rack.value) return rack.error;
        record.finalRacks[static_cast<std::size_t>(player)] = *rack.value;
    } else if (player >= 0) {
        const std::vector<std::string_view> words = SplitWords(rest);
        if (words.empty()) return "line " + std::to_string(number) + ": the player has no nick";
        record.nicks[static_cast<std::size_t>(player)] = std::string(words[0]);
        record.names[static_cast<std::size_t>(player)] =
            std::string(Trim(rest.substr(words[0].size())));
    } else if (keyword == "lexicon" && !rest.empty()) {
        record.lexicon = std::string(SplitWords(rest).front());
    }
    return std::nullopt;
}

std::optional<std::string> AddLine(std::string_view line, int number, RecordBuilder& builder) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) return std::nullopt;
    if (trimmed.front() == '#') return AddPragma(trimmed, number, builder);
    if (trimmed.front() == '>') return AddMove(trimmed, number, builder);
    if (builder.note) {
        AppendNote(*builder.note, trimmed);
        return std::nullopt;
    }
    return "line " + std::to_string(number) +
           ": a line of a game record starts with '#' or '>' (or continues a #note)";
}

// Scoreless turns just before move `turn`: passes, exchanges, withdrawn plays
// (with the play they withdraw) and plays worth nothing.
int ZeroTurnsBefore(const GameRecord& record, int turn) {
    int count = 0;
    for (int j = turn - 1; j >= 0; --j) {
        const GameMove& move = record.moves[static_cast<std::size_t>(j)];
        const bool zero = move.kind == MoveKind::Pass || move.kind == MoveKind::Exchange ||
                          move.kind == MoveKind::Withdrawn ||
                          (move.kind == MoveKind::Play && move.score == 0);
        if (!zero) break;
        ++count;
        if (move.kind == MoveKind::Withdrawn) --j;
    }
    return count;
}

}  // namespace

Reading<GameRecord> ParseGameRecord(std::string_view text) {
    RecordBuilder builder;
    builder.record.boards.push_back(builder.squares);
    // Old records end their lines with a carriage return alone.
    std::string lineFeeds;
    if (text.find('\n') == std::string_view::npos) {
        lineFeeds = std::string(text);
        std::replace(lineFeeds.begin(), lineFeeds.end(), '\r', '\n');
        text = lineFeeds;
    }
    const std::vector<std::string_view> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto error = AddLine(lines[i], static_cast<int>(i) + 1, builder)) {
            return RecordReading::Refused(*error);
        }
    }
    return {std::move(builder.record), {}};
}

GameStep StepOf(const GameRecord& record, int turn) {
    const int count = static_cast<int>(record.moves.size());
    turn = std::clamp(turn, 0, count);
    std::array<int, 2> totals{};
    for (int j = 0; j < turn; ++j) {
        const GameMove& move = record.moves[static_cast<std::size_t>(j)];
        totals[static_cast<std::size_t>(move.player)] = move.total;
    }
    GameStep step;
    int mover = 0;
    std::string rack;
    if (turn < count) {
        step.next = &record.moves[static_cast<std::size_t>(turn)];
        mover = step.next->player;
        rack = step.next->rack;
    } else {
        mover = count > 0 ? 1 - record.moves.back().player : 0;
        rack = record.finalRacks[static_cast<std::size_t>(mover)];
    }
    step.position.squares = record.boards[static_cast<std::size_t>(turn)];
    step.position.racks = {rack, std::string()};
    step.position.scores = {totals[static_cast<std::size_t>(mover)],
                            totals[static_cast<std::size_t>(1 - mover)]};
    step.position.zeroTurns = ZeroTurnsBefore(record, turn);
    step.position.lexicon = record.lexicon;
    return step;
}

bool DeclaresUtf8(std::string_view text) {
    for (std::string_view line : SplitLines(text)) {
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.size() >= 2 && words[0] == "#character-encoding") {
            return EqualsIgnoringCase(words[1], "utf-8");
        }
    }
    return false;
}

}  // namespace zelor
