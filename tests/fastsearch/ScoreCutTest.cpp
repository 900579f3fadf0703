// The score cut the fast search prunes with: the lowest of the KeepCount best
// scores offered so far, ties counted each time.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/FastOffer.h"

namespace zelor::test {
namespace {

constexpr int NoFloor = std::numeric_limits<int>::min();

struct CutCase {
    int keepCount;
    std::vector<int> scores;
    int floor;
};

TEST(ScoreCutTest, TheFloorIsTheLowestOfTheBestScores) {
    const std::vector<CutCase> cases = {
        {3, {10, 20}, NoFloor},                     // fewer than KeepCount: anything may be kept
        {3, {10, 20, 30}, 10},                      // full
        {3, {10, 20, 30, 40, 5}, 20},               // a better score pushes the lowest out
        {3, {7, 7, 7, 7}, 7},                       // ties fill the cut
        {3, {4, 9, 9, 9}, 9},                       // three ties above a lower score
        {2, {300, 1, 2000, 50}, 300},               // scores far apart
        {2, {1 << 20, 1 << 21, 9}, 1 << 16},        // huge scores: a floor no higher than theirs
        {1, {0, 0, 3}, 3},                          // a score of 0 counts
        {0, {5}, std::numeric_limits<int>::max()},  // nothing is ever kept
    };
    for (const CutCase& c : cases) {
        ScoreCut cut(c.keepCount);
        for (const int score : c.scores)
            cut.Add(score);
        EXPECT_EQ(cut.Floor(), c.floor) << "keep " << c.keepCount;
        if (c.floor == NoFloor) continue;
        EXPECT_TRUE(cut.WouldReject(c.floor - 1)) << "keep " << c.keepCount;
        if (c.keepCount > 0) {
            EXPECT_FALSE(cut.WouldReject(c.floor)) << "keep " << c.keepCount;
        }
    }
}

}  // namespace
}  // namespace zelor::test
