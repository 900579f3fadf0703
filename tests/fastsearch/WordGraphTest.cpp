// The word graph holds exactly the words of the list, read forwards and from
// every letter both ways; the anagram lookup finds exactly the entries of a
// multiset, blanks standing for any letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CompiledFile.h"
#include "wordlist/AnagramIndex.h"
#include "wordlist/WordGraph.h"
#include "wordlist/WordList.h"

namespace zelor::test {
namespace {

const std::vector<std::string> Words{"AA",   "AB",   "BA",  "ABS", "BAS",    "TABS",
                                     "STAB", "BATS", "ZA",  "ZZZ", "ABSENT", "BASSETS",
                                     "QI",   "QAT",  "AAH", "HA",  "AH"};

WordList Loaded(const TempFolder& folder, const std::vector<std::string>& words) {
    WriteFile(folder / "list", CompiledFileBytes(words));
    WordList list;
    EXPECT_TRUE(list.LoadWordListFrom(folder / "list"));
    return list;
}

std::string Text(const std::vector<Tile>& tiles) {
    std::string text;
    for (const Tile t : tiles)
        text += static_cast<char>(t == SeparatorTile ? '^' : 64 + t);
    return text;
}

// Every path from `node` that ends on an accepting node, as text.
void Paths(const WordGraph& graph, std::uint32_t node, std::vector<Tile>& path,
           std::vector<std::string>& found) {
    graph.ForEachChild(node, GraphNode::ChildTileBits, [&](Tile t, std::uint32_t child) {
        path.push_back(t);
        if (graph.Accepts(child)) found.push_back(Text(path));
        Paths(graph, child, path, found);
        path.pop_back();
    });
}

std::vector<std::string> Sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

TEST(WordGraph, HoldsTheWordsForwardsAndFromEveryLetterBothWays) {
    TempFolder folder;
    const WordList list = Loaded(folder, Words);
    const WordGraph& graph = *list.Graph();
    ASSERT_TRUE(graph.Regular());
    ASSERT_TRUE(graph.StructureIsSound());

    std::vector<Tile> path;
    std::vector<std::string> forward;
    Paths(graph, WordGraph::ForwardRoot(), path, forward);
    EXPECT_EQ(Sorted(forward), Sorted(Words));

    // From the i-th letter: letters i..1 leftwards, the separator, then the rest.
    std::vector<std::string> expected;
    for (const std::string& word : Words) {
        for (std::size_t i = 1; i <= word.size(); ++i) {
            std::string left = word.substr(0, i);
            std::reverse(left.begin(), left.end());
            expected.push_back(i == word.size() ? left : left + "^" + word.substr(i));
        }
    }
    std::vector<std::string> twoWay;
    Paths(graph, WordGraph::TwoWayRoot(), path, twoWay);
    EXPECT_EQ(Sorted(twoWay), Sorted(expected));
}

TEST(WordGraph, CountsWordsTheListHoldsMoreThanOnce) {
    TempFolder folder;
    const WordList list = Loaded(folder, {"AB", "AB", "AB", "BA", "ZZZ", "ZZZ"});
    const WordGraph& graph = *list.Graph();
    const std::vector<std::pair<std::vector<Tile>, std::uint32_t>> cases{
        {{1, 2}, 3}, {{2, 1}, 1}, {{26, 26, 26}, 2}, {{1, 1}, 0}, {{26, 26}, 0}};
    for (const auto& [word, count] : cases) {
        EXPECT_EQ(graph.WordCount(word), count) << Text(word);
    }
}

TEST(WordGraph, ListsItCannotHoldAsTheyAreAreMarkedIrregular) {
    TempFolder folder;
    // An entry whose key is not its word's letters sorted: "AB" stored under "BB".
    std::vector<std::uint8_t> file = CompiledFileBytes({"AB"});
    file[69] = 'B' + 101;
    WriteFile(folder / "odd", file);
    WordList list;
    ASSERT_TRUE(list.LoadWordListFrom(folder / "odd"));
    EXPECT_FALSE(list.Graph()->Regular());

    const WordList empty = Loaded(folder, {});
    EXPECT_TRUE(empty.Graph()->Regular());
    EXPECT_FALSE(empty.Graph()->Contains(std::vector<Tile>{1, 1}));
}

// The words of the list whose letters are `letters` plus `blanks` more, sorted.
std::vector<std::string> Anagrams(const WordList& list, const std::string& letters, int blanks) {
    LetterCounts counts{};
    for (const char c : letters)
        ++counts[c - 64];
    std::vector<std::string> found;
    const auto length = letters.size() + static_cast<std::size_t>(blanks);
    list.Anagrams()->ForEachWord(list.data(), counts, blanks, [&](const std::uint8_t* word) {
        found.emplace_back(word, word + length);
    });
    return Sorted(found);
}

std::vector<std::string> ByBruteForce(const std::string& letters, int blanks) {
    std::vector<std::string> found;
    for (const std::string& word : Words) {
        if (word.size() != letters.size() + static_cast<std::size_t>(blanks)) continue;
        std::map<char, int> spare;
        for (const char c : letters)
            ++spare[c];
        int missing = 0;
        for (const char c : word) {
            if (spare[c] > 0) {
                --spare[c];
            } else {
                ++missing;
            }
        }
        if (missing == blanks) found.push_back(word);
    }
    return Sorted(found);
}

TEST(AnagramIndex, FindsTheWordsOfAMultisetWithBlanksForAnyLetter) {
    TempFolder folder;
    const WordList list = Loaded(folder, Words);
    ASSERT_TRUE(list.Anagrams()->Usable());
    const std::vector<std::pair<std::string, int>> cases{{"ABST", 0}, {"ABS", 1},    {"AB", 2},
                                                         {"Z", 2},    {"ZZ", 1},     {"QI", 0},
                                                         {"BEST", 2}, {"ABENST", 0}, {"X", 1}};
    for (const auto& [letters, blanks] : cases) {
        EXPECT_EQ(Anagrams(list, letters, blanks), ByBruteForce(letters, blanks))
            << letters << " + " << blanks;
    }
}

TEST(AnagramIndex, ASectionOutOfKeyOrderLeavesItUnusable) {
    TempFolder folder;
    std::vector<std::uint8_t> file = CompiledFileBytes({"AB", "ZA"});
    // Swap the two entries of length 2 (4 bytes each) so that ZA's key "AZ"
    // comes before AB's "AB" no more.
    std::swap_ranges(file.begin() + 69, file.begin() + 73, file.begin() + 73);
    WriteFile(folder / "unsorted", file);
    WordList list;
    ASSERT_TRUE(list.LoadWordListFrom(folder / "unsorted"));
    EXPECT_FALSE(list.Anagrams()->Usable());
    EXPECT_TRUE(list.Graph()->Regular());  // the graph does not need the order
}

}  // namespace
}  // namespace zelor::test
