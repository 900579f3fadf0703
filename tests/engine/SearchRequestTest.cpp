#include <gtest/gtest.h>

#include "engine/SearchRequest.h"
#include "tests/engine/EngineTestSupport.h"

namespace zelor {
namespace {

using Calls = std::vector<std::string>;

TEST(ReadRack, KeepsCapitalsAndCountsBlanks) {
    struct Case {
        const char* text;
        const char* letters;
        int blanks;
        int message;
    };
    const Case cases[] = {
        {"E A-1B", "EAB", 0, 0},
        {"e", "", 0, 3},    // the field shows capitals; small letters are dropped here
        {"??", "", 2, 3},   // blanks alone: no letter
        {"???", "", 3, 1},  // the blank test comes first
        {"A???", "A", 3, 1},
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", 0, 0},  // 15 letters
        {"ABCDEFGHIJKLMN??", "ABCDEFGHIJKLMN", 2, 4},  // 14 letters and 2 blanks
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", 0, 4},
        {"A\xC3\x89?", "A", 1, 0},  // an accented letter is dropped
    };
    for (const Case& c : cases) {
        const RackReading rack = ReadRack(c.text);
        EXPECT_EQ(rack.letters, c.letters) << c.text;
        EXPECT_EQ(rack.blanks, c.blanks) << c.text;
        EXPECT_EQ(RackMessageNumber(rack), c.message) << c.text;
    }
}

TEST(RunSearch, NoListShowsMessageTwoAndNothingElse) {
    test::SearchFixture fixture({"AB"}, {});
    fixture.words.index = WordListIndex::None;
    fixture.Search("AB");
    EXPECT_EQ(fixture.observer.calls, Calls{"Refused 2"});
    fixture.words.index = WordListIndex::Ods;
    fixture.words.Clear();
    fixture.Search("AB");
    EXPECT_EQ(fixture.observer.calls, Calls{"Refused 2"});
}

TEST(RunSearch, RefusedRackBeepsAndKeepsThePreviousResults) {
    test::SearchFixture fixture({"AB", "BA"}, {});
    fixture.board.StopRequested = true;
    const auto first = fixture.Search("AB");
    ASSERT_FALSE(first.empty());
    EXPECT_FALSE(fixture.board.StopRequested);
    const auto kept = fixture.request.Store.Entries();
    for (const char* rack : {"???", "??", "ABCDEFGHIJKLMN??"}) {
        fixture.Search(rack);
        const std::string message = "Refused " + std::to_string(RackMessageNumber(ReadRack(rack)));
        EXPECT_EQ(fixture.observer.calls, (Calls{"Requested", message})) << rack;
        EXPECT_EQ(fixture.request.Store.Entries().size(), kept.size());
    }
}

TEST(RunSearch, EffectsComeInOrder) {
    test::SearchFixture fixture({"AB", "BA"}, {});
    fixture.Search("BA");
    EXPECT_EQ(fixture.observer.calls, (Calls{"Requested", "Started", "Range 2 2", "Done"}));
    EXPECT_EQ(fixture.observer.positions, std::vector<int>{2});
    EXPECT_EQ(fixture.observer.pendingEventCalls, 1);
    EXPECT_EQ(fixture.observer.bestScore, "8");
    EXPECT_EQ(fixture.request.RackLetterCount, 2);
    EXPECT_EQ(fixture.request.RackBlankCount, 0);
    EXPECT_EQ(fixture.request.RackCodes[0], 'A');
    EXPECT_EQ(fixture.request.RackCodes[1], 'B');
}

TEST(RunSearch, ModeFollowsTheBoxAndTheTileCount) {
    test::SearchFixture fixture({"AB"}, {});
    struct Case {
        const char* rack;
        bool box;
        SearchMode mode;
    };
    const Case cases[] = {
        {"ABCDEFG?", true, SearchMode::SevenOfEight},
        {"ABCDEFGHI", true, SearchMode::Normal},
        {"ABCDEFGH", false, SearchMode::Normal},
        {"AB", true, SearchMode::SevenOfEight},
    };
    for (const Case& c : cases) {
        fixture.Search(c.rack, c.box);
        EXPECT_EQ(fixture.request.Mode, c.mode) << c.rack;
    }
}

TEST(RunSearch, ListsBestFirstWithinKeepCount) {
    // On the empty board every two-letter word lies at H7 and H8.
    test::SearchFixture fixture({"ZO", "AB", "BA", "OB", "BO", "OZ"}, {});
    fixture.request.KeepCount = 5;
    const auto lines = fixture.Search("ZOAB");
    EXPECT_EQ(lines, (std::vector<std::string>{"  22  ZO  H8", "  22  ZO  H7", "  22  OZ  H8",
                                               "  22  OZ  H7", "   8  OB  H8"}));
    EXPECT_EQ(fixture.observer.bestScore, "22");
    fixture.request.KeepCount = 30;
    EXPECT_EQ(fixture.Search("ZOAB").size(), 12u);
}

TEST(RunSearch, NothingFoundLeavesTheListEmpty) {
    test::SearchFixture fixture({"AB"}, {});
    EXPECT_TRUE(fixture.Search("Q").empty());
    EXPECT_EQ(fixture.observer.bestScore, "");
    EXPECT_EQ(fixture.observer.calls.back(), "Done");
}

}  // namespace
}  // namespace zelor
