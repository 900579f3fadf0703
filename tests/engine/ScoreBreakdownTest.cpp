#include <gtest/gtest.h>

#include "engine/ScoreBreakdown.h"
#include "tests/engine/EngineTestSupport.h"

namespace zelor {
namespace {

using P = PremiumKind;
using Rows = std::vector<std::string>;

// O on D5 (above the double word E5); CAT on H8..H10, the A a blank in the
// second board.
const Rows Board{"", "", "", "....O", "", "", "", ".......CAT"};
const Rows BlankBoard{"", "", "", "", "", "", "", ".......CaT"};

struct BreakdownCase {
    const char* what;
    Rows rows;
    std::string line;
    ScoredWord mainWord;
    std::vector<ScoredWord> crossWords;
    int bonus = 0;
};

// The ODS values: A 1, B 3, C 3, E 1, N 1, O 1, R 1, S 1, T 1, X 10.
const BreakdownCase Cases[] = {
    {"a letter premium; board tiles count without premium",
     Board,
     "   9  CATERS  H8",
     {"CATERS", "H8", 9, {{P::DoubleLetter, 'R'}}},
     {}},
    {"a blank tile of the board counts 0",
     BlankBoard,
     "   8  CATERS  H8",
     {"CATERS", "H8", 8, {{P::DoubleLetter, 'R'}}},
     {}},
    {"two cross words, the letter premium in the main word and its cross word",
     Board,
     "  10  ON  I8",
     {"ON", "I8", 3, {{P::DoubleLetter, 'N'}}},
     {{"CO", "8H", 4, {}}, {"AN", "9H", 3, {{P::DoubleLetter, 'N'}}}}},
    {"a blank scores 0 and its letter premium is left out",
     Board,
     "   6  ON  I8  2",
     {"ON", "I8", 1, {}},
     {{"CO", "8H", 4, {}}, {"AN", "9H", 1, {}}}},
    {"a vertical word with a horizontal cross word that starts left of it",
     Board,
     "  17  AX  11H",
     {"AX", "11H", 11, {}},
     {{"CATA", "H8", 6, {}}}},
    {"two double words, the cross word doubled, the bonus",
     Board,
     "  90  ABRITES  E5",
     {"ABRITES", "E5", 36, {{P::DoubleWord, 'A'}, {P::DoubleWord, 'S'}}},
     {{"OA", "5D", 4, {{P::DoubleWord, 'A'}}}},
     50},
    {"triple word, letter and double word premiums on an empty board",
     {},
     " 266  SNAZZIER  H1",
     {"SNAZZIER", "H1", 216, {{P::TripleWord, 'S'}, {P::DoubleLetter, 'Z'}, {P::DoubleWord, 'R'}}},
     {},
     50},
};

TEST(ScoreBreakdown, PartsOfEachCaseAddUpToTheLinesScore) {
    for (const BreakdownCase& c : Cases) {
        SCOPED_TRACE(c.what);
        const std::optional<ScoreBreakdown> breakdown =
            BreakDownScore(test::MakeBoard(c.rows), c.line);
        ASSERT_TRUE(breakdown.has_value());
        EXPECT_EQ(breakdown->mainWord, c.mainWord);
        EXPECT_EQ(breakdown->crossWords, c.crossWords);
        EXPECT_EQ(breakdown->bonus, c.bonus);
        EXPECT_EQ(breakdown->Total(), std::stoi(c.line));
    }
}

TEST(ScoreBreakdown, LinesThatDoNotFitTheBoardGetNone) {
    const BoardState board = test::MakeBoard(Board);
    for (const char* line : {
             "  11  ON  I8",         // the board has changed since: the score differs
             "   9  CUTERS  H8",     // a letter of the board differs
             "   5  CAT  H8",        // no new tile
             "   9  CATERS  H8  1",  // a blank marked on a tile of the board
             "  10  ON  I15",        // leaves the board
             "ON  I8",               // not a results line
             "",
         }) {
        EXPECT_FALSE(BreakDownScore(board, line).has_value()) << line;
    }
}

}  // namespace
}  // namespace zelor
