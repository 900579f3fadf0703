#include <gtest/gtest.h>

#include "settings/ScoreBreakdownText.h"

namespace zelor {
namespace {

using P = PremiumKind;

struct TextCase {
    ScoreBreakdown breakdown;
    const char* french;
    const char* english;
};

const TextCase Cases[] = {
    // A premium met twice carries its count; the bonus comes last.
    {{{"ABRITES", "E5", 36, {{P::DoubleWord, 'A'}, {P::DoubleWord, 'S'}}},
      {{"OA", "5D", 4, {{P::DoubleWord, 'A'}}}},
      50},
     "ABRITES E5 36 (mot compte double x2) + OA 5D 4 (mot compte double) + prime 50 = 90",
     "ABRITES E5 36 (double word x2) + OA 5D 4 (double word) + bonus 50 = 90"},
    // Letter premiums name their letter; no bonus part without the bonus.
    {{{"ON", "I8", 3, {{P::DoubleLetter, 'N'}}},
      {{"CO", "8H", 4, {}}, {"AN", "9H", 3, {{P::DoubleLetter, 'N'}}}},
      0},
     "ON I8 3 (N lettre compte double) + CO 8H 4 + AN 9H 3 (N lettre compte double) = 10",
     "ON I8 3 (N double letter) + CO 8H 4 + AN 9H 3 (N double letter) = 10"},
    // Premiums in the order they are met.
    {{{"SNAZZIER", "H1", 216, {{P::TripleWord, 'S'}, {P::TripleLetter, 'Z'}, {P::DoubleWord, 'R'}}},
      {},
      50},
     "SNAZZIER H1 216 (mot compte triple, Z lettre compte triple, mot compte double) + prime 50 "
     "= 266",
     "SNAZZIER H1 216 (triple word, Z triple letter, double word) + bonus 50 = 266"},
};

TEST(ScoreBreakdownText, InBothLanguages) {
    for (const TextCase& c : Cases) {
        EXPECT_EQ(ScoreBreakdownText(c.breakdown, 0), c.french);
        EXPECT_EQ(ScoreBreakdownText(c.breakdown, 1), c.english);
    }
    EXPECT_EQ(ScoredWordText(Cases[0].breakdown.mainWord, 1), "ABRITES E5 36 (double word x2)");
}

}  // namespace
}  // namespace zelor
