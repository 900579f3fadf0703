#include <gtest/gtest.h>

#include "engine/BoardEdits.h"
#include "tests/engine/EngineTestSupport.h"

namespace zelor {
namespace {

using Lines = std::vector<std::string>;

// Every two-letter word that ends in A, and a few more for the board below.
std::vector<std::string> Words() {
    std::vector<std::string> words = {"QUA", "JAB", "TO", "AT", "OTA", "ZOA", "BOA"};
    for (char c = 'A'; c <= 'Z'; ++c)
        words.push_back(std::string(1, c) + "A");
    return words;
}

// Q above and J below the centre: no letter can go between them.
const Lines Rows = {"", "", "", "", "", "", ".......Q", "...OTA", ".......J", "...Z"};

// The lines of a search on a board with a cold cache.
Lines ColdSearch(const std::string& rack) {
    test::SearchFixture fixture(Words(), Rows);
    return fixture.Search(rack);
}

TEST(CrossCheckCache, EarlierSearchesNeverChangeTheLines) {
    test::SearchFixture fixture(Words(), Rows);
    // Two racks that put every letter on the centre (xA at H8); the blanks
    // check cross words both before and after the real letters.
    for (const char* rack : {"ABCDEFGHIJKLM", "O?", "ANOPQRSTUVWXYZ", "TO", "A?B", "AT", "A??"}) {
        EXPECT_EQ(fixture.Search(rack), ColdSearch(rack)) << rack;
    }
    // The centre took every letter once: it is now dead for words along row H.
    EXPECT_EQ(fixture.board.CacheAt(7, 7)[0][RejectCountVert], 26);
    EXPECT_EQ(fixture.Search("AB"), ColdSearch("AB"));
}

TEST(CrossCheckCache, ASecondSearchReadsTheCache) {
    test::SearchFixture fixture(Words(), Rows);
    const Lines first = fixture.Search("ABTO?");
    const CrossCheckCache afterFirst = fixture.board.Cache();
    EXPECT_NE(afterFirst, CrossCheckCache{});
    EXPECT_EQ(fixture.Search("ABTO?"), first);
    EXPECT_EQ(fixture.board.Cache(), afterFirst);
}

TEST(CrossCheckCache, PlacingAWordRescoresTheCrossWordsNearIt) {
    test::SearchFixture fixture(Words(), Rows);
    fixture.Search("ABTO?");
    // TO down column 4 ends on the O of OTA; the cross words near it change.
    ASSERT_EQ(PlaceResultLine(fixture.board, "   2  TO  4G").size(), 2u);
    for (const char* rack : {"ABTO?", "ZAT", "Q?"}) {
        test::SearchFixture cold(Words(), Rows);
        PlaceResultLine(cold.board, "   2  TO  4G");
        EXPECT_EQ(fixture.Search(rack), cold.Search(rack)) << rack;
    }
}

}  // namespace
}  // namespace zelor
