#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/BoardLine.h"
#include "tests/engine/EngineTestSupport.h"

namespace zelor {
namespace {

using test::LinesOfWord;
using Lines = std::vector<std::string>;

bool Contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string ScoreOf(const std::string& line) {
    return std::to_string(std::stoi(line));
}

// One board letter A next to a premium square: laying TO with T on that square
// forms the cross word AT. Rows are listed from row A down.
TEST(BoardMoveSearch, CrossWordsOnPremiumSquares) {
    struct Case {
        const char* what;
        Lines rows;
        const char* rack;
        const char* expected;
    };
    const Case cases[] = {
        // T doubled in both words: TO 2 + 1, AT 1 + 2.
        {"double letter", {"", "", "", "", "", "", "...A"}, "TO", "   6  TO  H4"},
        {"triple letter", {"", "", "", "", ".....A"}, "TO", "   8  TO  F6"},
        // Both words doubled: (1 + 1) x 2 twice; tripled: (1 + 1) x 3 twice.
        {"double word", {"", "", "", "....A"}, "TO", "   8  TO  E5"},
        {"triple word", {"", "", "", "", "", "", "A"}, "TO", "  12  TO  H1"},
        // The same across: a vertical TO with a horizontal cross word.
        {"vertical", {"", "", "", "......A"}, "TO", "   6  TO  8D"},
        // A blank on the double-word square scores 0 but still doubles both words.
        {"blank on double word", {"", "", "", "....A"}, "O?", "   4  TO  E5  1"},
        // A blank already on the board adds nothing to the cross word.
        {"blank on the board", {"", "", "", "", "", "", "...a"}, "TO", "   5  TO  H4"},
    };
    for (const Case& c : cases) {
        test::SearchFixture fixture({"AT", "TO"}, c.rows);
        EXPECT_TRUE(Contains(fixture.Search(c.rack), c.expected)) << c.what;
    }
}

TEST(BoardMoveSearch, WordsMustJoinTheBoardAndEndOnEmptySquares) {
    test::SearchFixture fixture({"CAT", "CATS", "SO", "AT", "TO"},
                                {"", "", "", "", "", "", "", "......CAT"});
    const Lines lines = fixture.Search("SOX");
    EXPECT_TRUE(Contains(lines, "   6  CATS  H7"));
    // S beside T forms CATS across: 2 + 6.
    EXPECT_TRUE(Contains(lines, "   8  SO  10H"));
    // The board letters alone, and words whose ends touch a board letter, are never listed.
    EXPECT_TRUE(LinesOfWord(lines, "CAT").empty());
    EXPECT_FALSE(Contains(lines, "   2  SO  H10"));
    EXPECT_FALSE(Contains(lines, "   2  SO  H4"));
    // Every SO touches the board: none lies away from it in row H.
    for (const std::string& line : LinesOfWord(lines, "SO")) {
        EXPECT_EQ(line, "   8  SO  10H");
    }
}

TEST(BoardMoveSearch, BonusModes) {
    // Eight tiles around the board's A make a 9-letter word; seven an 8-letter one.
    test::SearchFixture fixture({"BCDEAFGHI", "CDEAFGHI"},
                                {"", "", "", "", "", "", "", ".......A"});
    const Lines normal = fixture.Search("BCDEFGHI");
    EXPECT_TRUE(Contains(normal, "  75  BCDEAFGHI  H4"));
    EXPECT_TRUE(Contains(normal, "  75  BCDEAFGHI  8D"));
    EXPECT_TRUE(Contains(normal, "  69  CDEAFGHI  H5"));
    const Lines sevenOfEight = fixture.Search("BCDEFGHI", true);
    EXPECT_TRUE(LinesOfWord(sevenOfEight, "BCDEAFGHI").empty());
    EXPECT_TRUE(Contains(sevenOfEight, "  69  CDEAFGHI  H5"));
    // Blanks count as tiles: a blank for I makes eight again.
    EXPECT_TRUE(Contains(fixture.Search("BCDEFGH?"), "  73  BCDEAFGHI  H4  9"));
    EXPECT_TRUE(LinesOfWord(fixture.Search("BCDEFGH?", true), "BCDEAFGHI").empty());
}

TEST(BlankMoveSearch, BlankPlacementRanks) {
    const Lines rows = {"", "", "", "", "", ".......Z"};
    test::SearchFixture fixture({"AAZ", "ZAZ"}, rows);
    // Two A's on F6 (triple letter) and F7 (plain): the blank goes to the plain square.
    const Lines lines = fixture.Search("A?");
    EXPECT_TRUE(Contains(lines, "  13  AAZ  F6  2"));
    EXPECT_FALSE(Contains(lines, "  11  AAZ  F6  1"));
    // Letters that spell the word need no blank, whatever the rack holds.
    EXPECT_EQ(LinesOfWord(fixture.Search("AA?"), "AAZ").front(), "  14  AAZ  F6");
    // Two blanks: both indexes, increasing.
    EXPECT_TRUE(Contains(fixture.Search("B??"), "  10  ZAZ  F6  1 2"));
}

// Stops the search from the first chance it gets to process events.
class StoppingObserver : public test::RecordingObserver {
  public:
    explicit StoppingObserver(BoardState& board) : board_(board) {}
    void LetUserAct() override {
        RecordingObserver::LetUserAct();
        board_.StopRequested = true;
    }

  private:
    BoardState& board_;
};

TEST(BoardMoveSearch, StopsAfterTheCurrentWordLength) {
    test::SearchFixture fixture({"AB", "BA", "ABBA", "BAA"},
                                {"", "", "", "", "", "", "", ".......A"});
    StoppingObserver observer(fixture.board);
    SearchContext context{fixture.words, fixture.board, fixture.request, observer};
    RunSearch(context, "AB", false);
    EXPECT_EQ(observer.pendingEventCalls, 1);
    // Row G, the first line searched, with two-letter words only.
    ASSERT_FALSE(observer.lines.empty());
    for (const std::string& line : observer.lines) {
        EXPECT_EQ(line.substr(line.rfind(' ') + 1, 1), "G") << line;
        EXPECT_TRUE(line.find("  BA  ") != std::string::npos ||
                    line.find("  AB  ") != std::string::npos)
            << line;
    }
    EXPECT_EQ(observer.positions, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(observer.bestScore, ScoreOf(observer.lines.front()));
}

TEST(BoardMoveSearch, ProgressRunsOverEveryLineAndShowsTheBestScore) {
    test::SearchFixture fixture({"AB", "BA"}, {"", "", "", "", "", "", "", ".......A"});
    fixture.Search("B");
    std::vector<int> all(30);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(fixture.observer.positions, all);
    EXPECT_NE(std::find(fixture.observer.calls.begin(), fixture.observer.calls.end(), "Range 1 30"),
              fixture.observer.calls.end());
    EXPECT_EQ(fixture.observer.bestScore, ScoreOf(fixture.observer.lines.front()));
}

}  // namespace
}  // namespace zelor
