#include <gtest/gtest.h>

#include "engine/UnseenTiles.h"
#include "tests/engine/EngineTestSupport.h"

namespace zelor {
namespace {

int& Count(TileCounts& counts, char letter) {
    return counts.letters[static_cast<std::size_t>(letter - 'A')];
}

TEST(TileSets, EachListIsPlayedWithTheSetOfItsEdition) {
    const std::pair<WordListIndex, int> totals[] = {{WordListIndex::Ods, 102},
                                                    {WordListIndex::Sowpods, 100},
                                                    {WordListIndex::Twl98, 100},
                                                    {WordListIndex::Zingarelli, 120}};
    for (const auto& [list, total] : totals) {
        const std::optional<TileCounts> set = TileSetOf(list);
        ASSERT_TRUE(set.has_value());
        EXPECT_EQ(set->Total(), total);
        EXPECT_EQ(set->blanks, 2);
        // The set holds tiles of exactly the letters that score in the list's
        // table: all 26, but for the Italian set's missing J, K, W, X and Y.
        const LetterValues& values = LetterValueTables[static_cast<std::size_t>(list)];
        for (std::size_t x = 0; x < 26; ++x)
            EXPECT_EQ(set->letters[x] > 0, values[x] > 0) << static_cast<char>('A' + x);
    }
    EXPECT_EQ(TileSetOf(WordListIndex::Sowpods), TileSetOf(WordListIndex::Twl98));
    EXPECT_EQ(TileSetOf(WordListIndex::Ods)->letters['E' - 'A'], 15);
    EXPECT_EQ(TileSetOf(WordListIndex::Zingarelli)->letters['O' - 'A'], 15);
    EXPECT_FALSE(TileSetOf(WordListIndex::None).has_value());
}

TEST(UnseenTiles, TheSetLessTheBoardAndTheRack) {
    const TileCounts french = *TileSetOf(WordListIndex::Ods);
    EXPECT_EQ(UnseenTiles(french, test::MakeBoard({}), ""), french);

    // CAT with a blank A, and two Z where the set has one; the rack holds a Z,
    // an E and a blank, and characters the search drops.
    const BoardState board = test::MakeBoard({"", "", "", "", "", "", "", ".......CaT", "ZZ"});
    TileCounts expected = french;
    Count(expected, 'C') -= 1;
    Count(expected, 'T') -= 1;
    Count(expected, 'E') -= 1;
    Count(expected, 'Z') = 1 - 2 - 1;  // more than the set: kept below zero
    expected.blanks = 0;
    EXPECT_EQ(UnseenTiles(french, board, "EZ?-1a"), expected);

    // Three blanks seen: one more than the set.
    EXPECT_EQ(UnseenTiles(french, board, "??").blanks, -1);
}

TEST(UnseenTiles, ItalianTilesWorthNothingAreBlanks) {
    // With the Italian values a K is worth 0 like a blank, and is one: the set
    // has no K. A K worth points (put on under another list) is a K too many.
    BoardState board = test::MakeBoard({".......KO"}, WordListIndex::Zingarelli);
    board.PutTile(0, 0, 'K', 5);
    const TileCounts italian = *TileSetOf(WordListIndex::Zingarelli);
    const TileCounts unseen = UnseenTiles(italian, board, "");
    EXPECT_EQ(unseen.blanks, 1);
    EXPECT_EQ(unseen.letters['K' - 'A'], -1);
    EXPECT_EQ(unseen.letters['O' - 'A'], 14);
}

}  // namespace
}  // namespace zelor
