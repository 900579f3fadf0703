#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/EngineTestSupport.h"

namespace zelor {
namespace {

using test::LinesOfWord;
using Lines = std::vector<std::string>;

TEST(EmptyBoardSearch, WorkedExampleEntrais) {
    test::SearchFixture fixture({"ENTRAIS", "TRAINES", "ENTRAI", "SATIRE"}, {});
    EXPECT_EQ(
        LinesOfWord(fixture.Search("ENTRAIS"), "ENTRAIS"),
        (Lines{"  66  ENTRAIS  H8", "  66  ENTRAIS  H7", "  66  ENTRAIS  H6", "  66  ENTRAIS  H4",
               "  66  ENTRAIS  H3", "  66  ENTRAIS  H2", "  64  ENTRAIS  H5"}));
    const Lines withBlank = LinesOfWord(fixture.Search("ENTRAI?"), "ENTRAIS");
    ASSERT_EQ(withBlank.size(), 7u);
    EXPECT_NE(std::find(withBlank.begin(), withBlank.end(), "  64  ENTRAIS  H2  7"),
              withBlank.end());
    // A word the letters form without the blank has no blank part.
    EXPECT_EQ(LinesOfWord(fixture.Search("ENTRAI?"), "ENTRAI").front(), "  14  ENTRAI  H8");
}

TEST(EmptyBoardSearch, PlacementsCoverTheCentre) {
    test::SearchFixture fixture({"ZA", "ABCDEFGHIJKLMNO", "ABCDEFGH"}, {});
    EXPECT_EQ(LinesOfWord(fixture.Search("ZA"), "ZA"), (Lines{"  22  ZA  H8", "  22  ZA  H7"}));
    // Once, from column 1 to 15: (44 + D and L doubled) x 3 x 2 x 3 + 50.
    EXPECT_EQ(LinesOfWord(fixture.Search("ABCDEFGHIJKLMNO"), "ABCDEFGHIJKLMNO"),
              (Lines{" 896  ABCDEFGHIJKLMNO  H1"}));
    // An 8-letter word from column 1 covers the triple-word square and the centre:
    // (1 + 3 + 3 + 2x2 + 1 + 4 + 2 + 4) x 2 x 3 + 50.
    EXPECT_EQ(LinesOfWord(fixture.Search("ABCDEFGH"), "ABCDEFGH").front(), " 182  ABCDEFGH  H1");
    EXPECT_TRUE(fixture.Search("A").empty());
    EXPECT_EQ(fixture.observer.positions, std::vector<int>{2});
}

TEST(EmptyBoardSearch, BonusModes) {
    test::SearchFixture fixture({"ABCDEFGH", "ABCDEFG", "ABCDEF"}, {});
    const Lines normal = fixture.Search("ABCDEFGH");
    EXPECT_EQ(LinesOfWord(normal, "ABCDEFGH").size(), 8u);
    // (16 + F doubled on column 12) x 2 + 50.
    EXPECT_EQ(LinesOfWord(normal, "ABCDEFG").front(), "  90  ABCDEFG  H7");
    EXPECT_EQ(LinesOfWord(normal, "ABCDEF").front(), "  36  ABCDEF  H7");
    const Lines sevenOfEight = fixture.Search("ABCDEFGH", true);
    EXPECT_TRUE(LinesOfWord(sevenOfEight, "ABCDEFGH").empty());
    EXPECT_EQ(LinesOfWord(sevenOfEight, "ABCDEFG").front(), "  90  ABCDEFG  H7");
    EXPECT_EQ(LinesOfWord(sevenOfEight, "ABCDEF").front(), "  36  ABCDEF  H7");
}

TEST(EmptyBoardSearch, BlankTakesTheSquareThatLosesLeast) {
    // K is worth 10: the rack holds one K and a blank for the other.
    test::SearchFixture fixture({"KAYAK"}, {});
    const Lines lines = LinesOfWord(fixture.Search("KAYA?"), "KAYAK");
    auto has = [&lines](const char* line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // H4: first K on a double letter, last K on the centre: the blank takes the centre.
    EXPECT_TRUE(has("  64  KAYAK  H4  5"));
    // H8: first K on the centre, last on a double letter: the blank goes back to the first.
    EXPECT_TRUE(has("  64  KAYAK  H8  1"));
    // H6: neither K has a letter premium: the first one.
    EXPECT_TRUE(has("  44  KAYAK  H6  1"));
}

TEST(EmptyBoardSearch, TwoBlanksAndALetter) {
    test::SearchFixture fixture({"ZO", "AB", "BAR", "ZOO"}, {});
    const Lines lines = fixture.Search("A??");
    // Every two-letter word (ZO scores 0 with two blanks) and the three-letter words with A.
    EXPECT_EQ(LinesOfWord(lines, "ZO"), (Lines{"   0  ZO  H8  1 2", "   0  ZO  H7  1 2"}));
    EXPECT_EQ(LinesOfWord(lines, "AB").size(), 2u);
    EXPECT_EQ(LinesOfWord(lines, "BAR").size(), 3u);
    EXPECT_TRUE(LinesOfWord(lines, "ZOO").empty());
}

}  // namespace
}  // namespace zelor
