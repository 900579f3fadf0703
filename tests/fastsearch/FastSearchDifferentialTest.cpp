// The fast search against the reference searches: random positions made by
// playing listed moves, random racks of 1..15 tiles with 0, 1 or 2 blanks,
// both modes, every keep count, three letter tables (one with letters worth
// nothing) and a list that holds some words more than once. Every listed line
// must be the same, in the same order.
//
// ZELOR_FAST_POSITIONS sets the number of positions (a long run: 100000).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "CompiledFile.h"
#include "RandomPositions.h"
#include "position/BoardText.h"
#include "wordlist/Compiler.h"
#include "wordlist/WordGraph.h"

namespace zelor::test {
namespace {

constexpr int DefaultPositions = 120;
constexpr int SearchesPerPosition = 4;
constexpr std::array<WordListIndex, 3> Tables{WordListIndex::Ods, WordListIndex::Sowpods,
                                              WordListIndex::Zingarelli};

int PositionCount() {
    const char* text = std::getenv("ZELOR_FAST_POSITIONS");
    const int count = text != nullptr ? std::atoi(text) : 0;
    return count > 0 ? count : DefaultPositions;
}

std::string SmallWords() {
    std::ifstream in(ZELOR_FAST_WORDS);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every tenth word a second time, every thirtieth a third time.
std::string WithDuplicates(const std::string& text) {
    std::istringstream in(text);
    std::string result = text;
    std::string word;
    for (int i = 0; in >> word; ++i) {
        if (i % 10 == 0) result += word + "\n";
        if (i % 30 == 0) result += word + "\n";
    }
    return result;
}

WordList CompiledList(const TempFolder& folder, const std::string& name, const std::string& text) {
    WordList words(folder.path());
    const std::vector<std::uint8_t> input(text.begin(), text.end());
    EXPECT_EQ(CompileWordList(input, folder / name, words).outcome, CompileOutcome::Written);
    EXPECT_TRUE(words.LoadWordListFrom(folder / name));
    words.index = WordListIndex::Sowpods;
    return words;
}

std::string Describe(const BoardState& board, const SearchCase& search, int position) {
    return "position " + std::to_string(position) + ", rack \"" + search.rack + "\"" +
           (search.sevenOfEight ? ", 7/8 box" : "") + ", keep " + std::to_string(search.keepCount) +
           "\n" + WriteBoardText(board);
}

TEST(FastSearchDifferentialTest, ListsTheSameLinesAsTheReference) {
    TempFolder folder;
    const std::string text = SmallWords();
    const std::array<WordList, 2> lists{CompiledList(folder, "plain", text),
                                        CompiledList(folder, "doubled", WithDuplicates(text))};
    ASSERT_TRUE(lists[0].Graph() != nullptr && lists[0].Graph()->Regular());
    ASSERT_TRUE(lists[1].Graph()->HasDuplicates());

    PositionMaker maker(20240611);
    const int positions = PositionCount();
    int searches = 0;
    int lines = 0;
    for (int position = 0; position < positions; ++position) {
        const WordList& words = lists[static_cast<std::size_t>(position % 2)];
        BoardState board;
        board.SelectLetterValues(Tables[static_cast<std::size_t>(maker.Uniform(0, 2))]);
        maker.PlayMoves(words, board, maker.Uniform(0, 16));
        for (int k = 0; k < SearchesPerPosition; ++k) {
            const SearchCase search = maker.RandomCase();
            const auto expected = ListedLines(words, board, search, SearchEngine::Reference);
            const auto found = ListedLines(words, board, search, SearchEngine::Fast);
            ASSERT_EQ(found, expected) << Describe(board, search, position);
            ++searches;
            lines += static_cast<int>(expected.size());
        }
    }
    std::cout << "checked " << positions << " positions, " << searches << " searches, " << lines
              << " lines\n";
}

}  // namespace
}  // namespace zelor::test
