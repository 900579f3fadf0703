#include <gtest/gtest.h>

#include "PositionTestSupport.h"
#include "position/Cgp.h"

namespace zelor {
namespace {

using test::SquaresWith;

const std::string EmptyBoard = "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15";

// An endgame as the format's own description gives it: blanks on the board, both
// racks, a blank on the second one, a lexicon.
const std::string Endgame =
    "5BERGS5/4PA3U5/2QAID3R5/3BEE3F2S2/1P1ET2VIATIC2/MA1TAW3c2H2/ES3IS2E2A2/AT1FOLIA4V2/"
    "LI1L1EX1E6/1N1O1D2N2Y3/1GNU2C1JETE3/2ER2OHO2N3/2O3GOY6/1INDOW1U7/4DORR7 IKLMTZ/AEINRU? "
    "0/0 0 lex OSPD1;";

TEST(Cgp, ReadsEveryFieldAndWritesTheSameLine) {
    const Reading<Position> read = ParseCgp(Endgame + "\r\n");
    ASSERT_TRUE(read.value) << read.error;
    const Position& position = *read.value;
    EXPECT_EQ(position.squares[0 * 15 + 5], 'B');
    EXPECT_EQ(position.squares[5 * 15 + 9], 'c');
    EXPECT_EQ(position.squares[14 * 15 + 7], 'R');
    EXPECT_EQ(position.squares[14 * 15 + 8], '.');
    EXPECT_EQ(position.racks, (std::vector<std::string>{"IKLMTZ", "AEINRU?"}));
    EXPECT_EQ(position.RackToMove(), "IKLMTZ");
    EXPECT_EQ(position.scores, (std::vector<int>{0, 0}));
    EXPECT_EQ(position.lexicon, "OSPD1");
    EXPECT_EQ(WriteCgp(position), Endgame);
}

TEST(Cgp, OptionalFieldsAndOperations) {
    struct Case {
        std::string text;
        std::vector<std::string> racks;
        std::vector<int> scores;
        int zeroTurns;
        std::string lexicon;
    };
    const Case cases[] = {
        {EmptyBoard, {}, {}, 0, ""},
        {EmptyBoard + " AELNOQT/ 0/0 0 lex TWL98; lm -2;", {"AELNOQT", ""}, {0, 0}, 0, "TWL98"},
        {EmptyBoard + " /ABCDEF 357/289 5", {"", "ABCDEF"}, {357, 289}, 5, ""},
        {EmptyBoard + " lex SOWPODS;", {}, {}, 0, "SOWPODS"},
        {EmptyBoard + " aeq?/ 12/-4 bdn CrosswordGame; tmr 10000/-2500; lex  FRA20 ;",
         {"AEQ?", ""},
         {12, -4},
         0,
         "FRA20"},
        {"\n  " + EmptyBoard + " ?\?/ 1/2 3 gid x; \n\n", {"??", ""}, {1, 2}, 3, ""},
    };
    for (const Case& c : cases) {
        const Reading<Position> read = ParseCgp(c.text);
        ASSERT_TRUE(read.value) << c.text << ": " << read.error;
        EXPECT_EQ(read.value->squares, EmptySquares());
        EXPECT_EQ(read.value->racks, c.racks) << c.text;
        EXPECT_EQ(read.value->scores, c.scores) << c.text;
        EXPECT_EQ(read.value->zeroTurns, c.zeroTurns) << c.text;
        EXPECT_EQ(read.value->lexicon, c.lexicon) << c.text;
    }
}

TEST(Cgp, RowsWithTwoDigitRunsAndBlanks) {
    const auto read = ParseCgp("15/15/15/15/15/15/15/3WHITEr6/15/10ab3/15/15/15/15/15");
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(read.value->squares, test::SquaresWith({"8 D WHITEr", "10 K ab"}));
    Position position;
    position.squares = read.value->squares;
    EXPECT_EQ(WriteCgp(position), "15/15/15/15/15/15/15/3WHITEr6/15/10ab3/15/15/15/15/15 / 0/0 0");
}

TEST(Cgp, RefusalsNameTheField) {
    const std::string rows = "15/15/15/15/15/15/15/15/15/15/15/15/15/15/";
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"15/15/15/15/15/15/15/15/15/15/15/15/15/15", "line 1, board: 14 rows, 15 expected"},
        {rows + "15/15", "line 1, board: 16 rows, 15 expected"},
        {"8D7/" + rows.substr(3) + "15", "line 1, board row 1: the row has more than 15 squares"},
        {"15/15/7D6/" + rows.substr(9) + "15",
         "line 1, board row 3: the row has 14 squares, 15 expected"},
        {rows + "7#7",
         "line 1, board row 15: '#' is not a tile A-Z, a blank a-z or a count of empty squares"},
        {rows + "6[CH]7",
         "line 1, board row 15: '[' is not a tile A-Z, a blank a-z or a count of empty squares"},
        {rows + "7\xC3\x89"
                "7",
         "line 1, board row 15: '\xC3\x89' is not a tile A-Z, a blank a-z or a count of empty "
         "squares"},
        {rows + "105", "line 1, board row 15: '105' is not a count of 1 to 15 empty squares"},
        {rows + "0A14", "line 1, board row 15: '0' is not a count of 1 to 15 empty squares"},
        {rows + "15 AB1/", "line 1, racks 'AB1': '1' is not a letter or '?' for a blank"},
        {rows + "15 AB/ 12/x", "line 1, scores: 'x' is not a number"},
        {rows + "15 AB/ 12/3 -1", "line 1, scoreless turns: '-1' is not a count"},
        {rows + "15\n" + rows + "15", "line 2: a position is written on one line"},
        {" \n", "line 1: the text is empty"},
    };
    for (const Case& c : cases) {
        const Reading<Position> read = ParseCgp(c.text);
        EXPECT_FALSE(read.value) << c.text;
        EXPECT_EQ(read.error, c.message) << c.text;
    }
}

}  // namespace
}  // namespace zelor
