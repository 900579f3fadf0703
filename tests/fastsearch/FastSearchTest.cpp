// What the fast search shows while it runs: the waiting caption, the progress
// over the 30 lines, the best score, and the stop button, which ends it with
// the lines found so far.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CompiledFile.h"
#include "engine/SearchRequest.h"
#include "position/BoardText.h"
#include "wordlist/WordGraph.h"
#include "wordlist/WordList.h"

namespace zelor::test {
namespace {

class WatchingObserver : public SearchObserver {
  public:
    explicit WatchingObserver(BoardState& board, bool pressStop)
        : board_(board), pressStop_(pressStop) {}
    void ProgressRange(int minimum, int maximum) override {
        range = {minimum, maximum};
        ++rangeCalls;
    }
    void Progress(int position) override { positions.push_back(position); }
    void BestScore(std::string_view score) override { bestScore = score; }
    void LetUserAct() override {
        ++pendingEvents;
        if (pressStop_) board_.StopRequested = true;
    }
    void ResultLineKept(const std::string& line) override { lines.push_back(line); }

    std::vector<int> range;
    std::vector<int> positions;
    int rangeCalls = 0;
    std::string bestScore;
    int pendingEvents = 0;
    std::vector<std::string> lines;

  private:
    BoardState& board_;
    bool pressStop_;
};

class FastSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFile(folder / "list",
                  CompiledFileBytes({"AT",   "TA",   "AS",   "IS",   "IT",   "TI",   "ES",
                                     "ET",   "TE",   "RE",   "ER",   "SAT",  "TEA",  "EAT",
                                     "ATE",  "RAT",  "TAR",  "ART",  "SIT",  "ITS",  "TIS",
                                     "STAR", "RATS", "TSAR", "ARTS", "TIES", "SITE", "RITE",
                                     "TIER", "TIRE", "RATE", "TEAR", "STARE"}));
        ASSERT_TRUE(words.LoadWordListFrom(folder / "list"));
        words.index = WordListIndex::Sowpods;
        board.SelectLetterValues(WordListIndex::Sowpods);
        std::string text;
        for (int r = 0; r < 15; ++r) {
            text += r == 7 ? std::string(".....STARE.....") : std::string(15, '.');
            text += '\n';
        }
        ASSERT_FALSE(ReadBoardText(text, board).has_value());
    }

    WatchingObserver Search(bool pressStop) {
        WatchingObserver observer(board, pressStop);
        SearchRequest request;
        request.KeepCount = 1000;  // nothing pruned: every anchor is walked
        request.Engine = SearchEngine::Fast;
        SearchContext context{words, board, request, observer};
        RunSearch(context, "AEIRST", false);
        return observer;
    }

    TempFolder folder;
    WordList words;
    BoardState board;
};

TEST_F(FastSearchTest, ShowsWaitingProgressAndTheBestScore) {
    const WatchingObserver observer = Search(false);
    EXPECT_EQ(observer.range, (std::vector<int>{1, 30}));
    EXPECT_EQ(observer.rangeCalls, 1);
    ASSERT_FALSE(observer.positions.empty());
    EXPECT_TRUE(std::is_sorted(observer.positions.begin(), observer.positions.end()));
    EXPECT_EQ(observer.positions.back(), 30);
    ASSERT_FALSE(observer.lines.empty());
    const std::string& best = observer.lines.front();
    const std::size_t digits = best.find_first_not_of(' ');
    EXPECT_EQ(observer.bestScore, best.substr(digits, 4 - digits));
    EXPECT_GE(observer.pendingEvents, 2);
}

TEST_F(FastSearchTest, TheStopButtonEndsTheSearchWithTheLinesFoundSoFar) {
    const std::size_t all = Search(false).lines.size();
    const WatchingObserver stopped = Search(true);
    EXPECT_EQ(stopped.pendingEvents, 1);
    EXPECT_FALSE(stopped.lines.empty());
    EXPECT_LT(stopped.lines.size(), all);
    EXPECT_LT(stopped.positions.back(), 30);
}

// A list whose entries the graph cannot hold as they are (here the key of AT
// reads AS) is searched by the plain scans, whatever engine the request asks for.
TEST_F(FastSearchTest, AListTheGraphCannotHoldIsSearchedByThePlainScans) {
    std::vector<std::uint8_t> file = CompiledFileBytes({"AS", "AT", "TA"});
    file[69 + 4 + 1] = 'S' + 101;  // second entry of length 2: key "AT" becomes "AS"
    WriteFile(folder / "odd", file);
    WordList odd;
    ASSERT_TRUE(odd.LoadWordListFrom(folder / "odd"));
    odd.index = WordListIndex::Sowpods;
    ASSERT_FALSE(odd.Graph()->Regular());
    auto lines = [&](SearchEngine engine) {
        WatchingObserver observer(board, false);
        SearchRequest request;
        request.Engine = engine;
        SearchContext context{odd, board, request, observer};
        RunSearch(context, "ST", false);
        return observer.lines;
    };
    const std::vector<std::string> reference = lines(SearchEngine::Reference);
    EXPECT_FALSE(reference.empty());
    EXPECT_EQ(lines(SearchEngine::Fast), reference);
}

}  // namespace
}  // namespace zelor::test
