#include <gtest/gtest.h>

#include "position/Coordinates.h"
#include "position/MoveLine.h"

namespace zelor {
namespace {

TEST(MoveLine, EveryKindOfMove) {
    struct Case {
        const char* line;
        MoveKind kind;
        const char* nick;
        const char* rack;
        const char* text;
        const char* positionCode;
        int score, total;
    };
    const Case cases[] = {
        {">doug: DINNVWY 8D WINDY +32 32", MoveKind::Play, "doug", "DINNVWY", "8D WINDY", "H4", 32,
         32},
        {">emely: AEJNOSV E3 JAVE..N +34 66", MoveKind::Play, "emely", "AEJNOSV", "E3 JAVE..N",
         "5C", 34, 66},
        {">Player_2: ADIORR? 3A mIRADOR +74 187", MoveKind::Play, "Player_2", "ADIORR?",
         "3A mIRADOR", "C1", 74, 187},
        {">kim:8D WINDY 32 32", MoveKind::Play, "kim", "", "8D WINDY", "H4", 32, 32},
        {">úrsula:\tCR F6 CR. +14 14", MoveKind::Play, "úrsula", "CR", "F6 CR.", "6F", 14, 14},
        {">emely: DEIILTZ --  -24 55", MoveKind::Withdrawn, "emely", "DEIILTZ", "--", "", -24, 55},
        {">x: BCLNNRS -BLNN +0 26", MoveKind::Exchange, "x", "BCLNNRS", "-BLNN", "", 0, 26},
        {">x: AEINRST -7 +0 26", MoveKind::Exchange, "x", "AEINRST", "-7", "", 0, 26},
        {">x: AEINRS? -?  +0 26", MoveKind::Exchange, "x", "AEINRS?", "-?", "", 0, 26},
        {">x: AIIIILX - +0 306", MoveKind::Pass, "x", "AIIIILX", "-", "", 0, 306},
        {">x: - +0 306", MoveKind::Pass, "x", "", "-", "", 0, 306},
        {">frentz:  (challenge) +5 534", MoveKind::ChallengeBonus, "frentz", "", "(challenge)", "",
         5, 534},
        {">cesar: ADDIPYZ (challenge) +5 320", MoveKind::ChallengeBonus, "cesar", "ADDIPYZ",
         "(challenge)", "", 5, 320},
        {">Lou: ADEIMNR (time) -10 6", MoveKind::TimePenalty, "Lou", "ADEIMNR", "(time)", "", -10,
         6},
        {">emely:  (OPEG) +14 345", MoveKind::EndRack, "emely", "", "(OPEG)", "", 14, 345},
        {">Lou: ADEIMNR (ADEIMNR) -10 16", MoveKind::EndRack, "Lou", "ADEIMNR", "(ADEIMNR)", "",
         -10, 16},
    };
    for (const Case& c : cases) {
        const Reading<GameMove> read = ParseMoveLine(c.line, 7);
        ASSERT_TRUE(read.value) << c.line << ": " << read.error;
        const GameMove& move = *read.value;
        EXPECT_EQ(move.line, 7);
        EXPECT_EQ(move.kind, c.kind) << c.line;
        EXPECT_EQ(move.nick, c.nick) << c.line;
        EXPECT_EQ(move.rack, c.rack) << c.line;
        EXPECT_EQ(move.text, c.text) << c.line;
        EXPECT_EQ(move.placement ? PositionCodeOf(*move.placement) : "", c.positionCode) << c.line;
        EXPECT_EQ(move.score, c.score) << c.line;
        EXPECT_EQ(move.total, c.total) << c.line;
    }
}

TEST(MoveLine, RefusalsNameTheLineAndField) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {">doug DINNVWY 8D WINDY +32 32", "line 7: a move line starts with '>NICK:'"},
        {">: DINNVWY 8D WINDY +32 32", "line 7: a move line starts with '>NICK:'"},
        {">doug: 8D WINDY", "line 7: expected RACK MOVE SCORE TOTAL after '>doug:'"},
        {">doug: DINNVWY 8D WINDY +3x 32",
         "line 7, score: '+3x' is not a number such as +24 or 130"},
        {">doug: DINNVWY 8D WINDY +32 total",
         "line 7, total: 'total' is not a number such as +24 or 130"},
        {">doug: DINNVWY 16D WINDY +32 32",
         "line 7, position '16D': not a square such as 8D (along row 8) or D8 (down column D)"},
        {">doug: DINNVWY 8D WIN-DY +32 32",
         "line 7, word 'WIN-DY': '-' is not a letter, a blank (small letter) or '.' for a tile on "
         "the board"},
        {">doug: ĆĘIKPST 8G STĘPIĆ +46 46",
         "line 7, rack 'ĆĘIKPST': 'Ć' is not a letter or '?' for a blank"},
        {">doug: DIN1VWY 8D WINDY +32 32",
         "line 7, rack 'DIN1VWY': '1' is not a letter or '?' for a blank"},
        {">doug: AEI -A1 +0 0", "line 7, exchange 'A1': '1' is not a letter or '?' for a blank"},
        {">doug: AEI (A-E) +2 0",
         "line 7, rack left 'A-E': '-' is not a letter or '?' for a blank"},
        {">doug: AEI XYZ 8D WINDY +32 32",
         "line 7, expected RACK MOVE SCORE TOTAL, the line has 6 fields"},
        {">doug: AEI XYZ - +0 32", "line 7, expected RACK MOVE SCORE TOTAL, the line has 5 fields"},
    };
    for (const Case& c : cases) {
        const Reading<GameMove> read = ParseMoveLine(c.line, 7);
        EXPECT_FALSE(read.value) << c.line;
        EXPECT_EQ(read.error, c.message) << c.line;
    }
}

}  // namespace
}  // namespace zelor
