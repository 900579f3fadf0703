#include <gtest/gtest.h>

#include "engine/BlankChoice.h"

namespace zelor {
namespace {

using P = PremiumKind;

TEST(BlankChoice, RanksBySquareAndCrossNeighbour) {
    struct Case {
        P premium;
        bool cross;
        int rank;
    };
    const Case cases[] = {
        {P::None, false, 1},        {P::DoubleWord, false, 1},   {P::TripleWord, false, 1},
        {P::None, true, 2},         {P::DoubleLetter, false, 2}, {P::TripleLetter, false, 3},
        {P::DoubleLetter, true, 4}, {P::DoubleWord, true, 4},    {P::TripleLetter, true, 5},
        {P::TripleWord, true, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlankRank({c.premium, true, c.cross}), c.rank)
            << static_cast<int>(c.premium) << " " << c.cross;
    }
}

// The word EXE with one E available: the blank goes on one of the two E squares.
std::vector<int> BlankIndexes(std::vector<SquareTraits> squares) {
    const std::uint8_t word[] = {'E', 'X', 'E'};
    const std::uint8_t available[] = {'E', 'X'};
    const BlankMarks marks = ChooseBlanks(word, available, squares);
    std::vector<int> indexes;
    for (int i = 0; i < 3; ++i) {
        if (marks[i]) indexes.push_back(i);
    }
    return indexes;
}

TEST(BlankChoice, TheLeastLossWinsThenTheFirst) {
    const SquareTraits plain{P::None, true, false};
    const SquareTraits plainCrossed{P::None, true, true};
    const SquareTraits doubleLetter{P::DoubleLetter, true, false};
    const SquareTraits tripleLetter{P::TripleLetter, true, false};
    const SquareTraits tripleWordCrossed{P::TripleWord, true, true};
    const SquareTraits boardTile{P::None, false, false};
    using V = std::vector<int>;
    EXPECT_EQ(BlankIndexes({tripleLetter, plain, plain}), V{2});
    EXPECT_EQ(BlankIndexes({plain, plain, tripleLetter}), V{0});
    EXPECT_EQ(BlankIndexes({plain, plain, plain}), V{0});
    EXPECT_EQ(BlankIndexes({tripleLetter, plain, doubleLetter}), V{2});
    EXPECT_EQ(BlankIndexes({doubleLetter, plain, plainCrossed}), V{0});  // equal ranks: the first
    EXPECT_EQ(BlankIndexes({tripleWordCrossed, plain, tripleLetter}), V{2});
    // A square with a board tile never takes the blank.
    EXPECT_EQ(BlankIndexes({boardTile, plain, tripleLetter}), V{2});
}

TEST(BlankChoice, TwoBlanksAndLettersEnough) {
    const std::uint8_t word[] = {'Z', 'A', 'Z'};
    const std::uint8_t one[] = {'A'};
    const std::uint8_t all[] = {'A', 'Z', 'Z'};
    const SquareTraits plain{P::None, true, false};
    const std::vector<SquareTraits> squares(3, plain);
    const BlankMarks two = ChooseBlanks(word, one, squares);
    EXPECT_TRUE(two[0] && !two[1] && two[2]);
    EXPECT_EQ(ChooseBlanks(word, all, squares), BlankMarks{});
}

}  // namespace
}  // namespace zelor
