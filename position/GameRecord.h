// Game records: '#' lines about the game ("#player1 NICK Full Name",
// "#player2", "#note ...", "#rack1 RACK", "#lexicon NAME", others ignored) and
// move lines ">NICK: RACK MOVE SCORE TOTAL". A note runs on over the following
// lines that start with neither '#' nor '>'. The record gives the position
// after any number of its move lines, for stepping through the game.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "position/Coordinates.h"
#include "position/Position.h"

namespace zelor {

enum class MoveKind : unsigned char {
    Play,            // "8D WORD": '.' a tile already on the board, small letters blanks
    Exchange,        // "-TILES" or "-7"
    Pass,            // "-"
    Withdrawn,       // "--": the player's last play comes off the board
    ChallengeBonus,  // "(challenge)"
    TimePenalty,     // "(time)"
    EndRack,         // "(TILES)": the points of a rack left at the end of the game
};

struct GameMove {
    int line = 0;    // in the text, from 1
    int player = 0;  // 0 for the player of #player1 (or the first to move), 1 the other
    std::string nick;
    MoveKind kind = MoveKind::Play;
    std::string rack;  // the rack written on the line, '?' a blank; "" when none
    std::string text;  // the move as written: "8D WINDY", "-ABC", "--", "(challenge)"
    std::optional<Placement> placement;  // a play's first square and direction
    std::string word;                    // a play's word as written
    int score = 0;
    int total = 0;
    std::string note;  // the notes written after the line, joined by line ends
};

struct GameRecord {
    std::array<std::string, 2> nicks;
    std::array<std::string, 2> names;
    std::array<std::string, 2> finalRacks;  // #rack1, #rack2
    std::string lexicon;
    std::string note;  // the notes written before the first move line
    std::vector<GameMove> moves;
    // boards[k]: the squares after the first k move lines, k = 0 .. moves.size().
    std::vector<Squares> boards;
};

// The record, or a message that names the line (and the field) at fault: a
// play that runs off the board or over a different tile, an unknown
// character, a malformed line. The text must be UTF-8 already.
Reading<GameRecord> ParseGameRecord(std::string_view text);

// One step of a record: the position after the first `turn` move lines, with
// the rack and score of the player to move first, and the move line played
// from there (none after the last one).
struct GameStep {
    Position position;
    const GameMove* next = nullptr;
};

// turn is clamped to 0 .. moves.size(). After the last move line the rack is
// the #rack line of the player to move, when the record has one.
GameStep StepOf(const GameRecord& record, int turn);

// True when the text declares itself UTF-8 with "#character-encoding UTF-8".
bool DeclaresUtf8(std::string_view text);

}  // namespace zelor
