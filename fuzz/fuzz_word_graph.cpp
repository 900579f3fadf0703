// Word graphs as a damaged or crafted graph cache file could hold them. The
// input either gives the packed array as it is (the soundness check must refuse
// it or make it safe) or describes sibling lists whose children point anywhere,
// cycles included, which the soundness check must accept. A sound graph must
// then answer every walk and lookup from inside its array, and the fast search
// must run on it without leaving its memory, even though its words are not
// those of the list in memory.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "CompiledFile.h"
#include "engine/FastSearch.h"
#include "fuzz/FuzzSupport.h"
#include "position/BoardText.h"
#include "wordlist/WordGraph.h"

namespace zelor::fuzz {
namespace {

// Nodes with any tiles and any children, as long as the children lie inside
// the array past the two roots: cycles, shared children and nodes whose tile
// is not the one their parent reaches them by.
std::vector<std::uint64_t> DescribedGraph(FuzzedDataProvider& input) {
    struct NodeRecipe {
        std::uint32_t childTiles;
        Tile tile;
        bool accepts;
        std::uint16_t first;
    };
    std::vector<NodeRecipe> recipes;
    while (input.remaining_bytes() > 0 && recipes.size() < 4096) {
        recipes.push_back({input.ConsumeIntegral<std::uint32_t>() &
                               static_cast<std::uint32_t>(GraphNode::ChildTileBits),
                           input.ConsumeIntegralInRange<Tile>(0, TileCount - 1),
                           input.ConsumeBool(), input.ConsumeIntegral<std::uint16_t>()});
    }
    const auto size = static_cast<std::uint32_t>(std::max<std::size_t>(recipes.size(), 2));
    std::vector<std::uint64_t> nodes;
    for (const NodeRecipe& recipe : recipes) {
        const auto children = static_cast<std::uint32_t>(std::popcount(recipe.childTiles));
        const bool fits = children > 0 && children <= size - 2;
        const std::uint32_t first = fits ? 2 + recipe.first % (size - 2 - children + 1) : 0;
        nodes.push_back(
            MakeGraphNode(recipe.tile, recipe.accepts, first, fits ? recipe.childTiles : 0));
    }
    nodes.resize(size);
    return nodes;
}

std::vector<std::uint64_t> RawGraph(FuzzedDataProvider& input) {
    std::vector<std::uint64_t> nodes;
    while (input.remaining_bytes() >= 8)
        nodes.push_back(input.ConsumeIntegral<std::uint64_t>());
    return nodes;
}

// Walks every path of up to 15 tiles from both roots, reading nodes as the
// searches do; the array bounds are checked by the sanitizer and here.
void WalkEverywhere(const WordGraph& graph, std::uint32_t node, int depth, int& budget) {
    if (depth == 15 || --budget < 0) return;
    graph.ForEachChild(node, static_cast<std::uint32_t>(GraphNode::ChildTileBits),
                       [&](Tile tile, std::uint32_t child) {
                           Require(child >= 2 && child < graph.Nodes().size(), "a child inside");
                           Require(graph.Seek(node, tile) == child, "seek finds the child");
                           WalkEverywhere(graph, child, depth + 1, budget);
                       });
}

void CheckLookups(const WordGraph& graph, FuzzedDataProvider& input) {
    int budget = 2000;
    WalkEverywhere(graph, WordGraph::ForwardRoot(), 0, budget);
    WalkEverywhere(graph, WordGraph::TwoWayRoot(), 0, budget);
    for (int k = 0; k < 8; ++k) {
        std::vector<Tile> word(1 + k % 15);
        for (Tile& tile : word)
            tile = input.ConsumeIntegralInRange<Tile>(0, TileCount - 1);
        Require(graph.Walk(WordGraph::TwoWayRoot(), word) < graph.Nodes().size(),
                "a walk stays inside");
        if (graph.WordCount(word) != 0) Require(graph.Contains(word), "a counted word is held");
    }
}

const WordList& SmallList() {
    static const WordList list = [] {
        WordList words;
        const auto bytes = test::CompiledFileBytes({"AT", "TA", "EAT", "TEA", "SEAT", "BEAST"});
        Require(words.LoadWordListFrom(WriteScratchFile("words", bytes)), "the small list loads");
        words.index = WordListIndex::Sowpods;
        return words;
    }();
    return list;
}

// One search on an empty board and one in mid-game, each with blanks and without.
void RunFastSearches(const WordGraph& graph) {
    std::string midGame(15 * 16, '.');
    for (int r = 0; r < 15; ++r)
        midGame[r * 16 + 15] = '\n';
    midGame.replace(7 * 16 + 5, 5, "BEAST");
    midGame.replace(8 * 16 + 9, 1, "a");
    for (const std::string_view board : {std::string_view(), std::string_view(midGame)}) {
        for (const char* rack : {"ABEST", "ZT??"}) {
            BoardState state;
            state.SelectLetterValues(WordListIndex::Sowpods);
            if (!board.empty()) Require(!ReadBoardText(board, state), "the mid-game board reads");
            SearchRequest request;
            request.Engine = SearchEngine::Fast;
            request.KeepCount = 10;
            SearchObserver observer;
            SearchContext context{SmallList(), state, request, observer};
            const RackReading reading = ReadRack(rack);
            request.RackLetterCount = static_cast<std::uint8_t>(reading.letters.size());
            request.RackBlankCount = static_cast<std::uint8_t>(reading.blanks);
            std::copy(reading.letters.begin(), reading.letters.end(), request.RackCodes.begin());
            RunFastSearch(context, graph);
            Require(request.Store.Size() <= 10, "at most the kept lines");
        }
    }
}

}  // namespace
}  // namespace zelor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace zelor;
    using namespace zelor::fuzz;
    FuzzedDataProvider input(bytes, size);
    const bool raw = input.ConsumeBool();
    FuzzedDataProvider lookups(bytes, size);  // tiles for the lookups, from the same bytes
    const std::vector<std::uint64_t> nodes = raw ? RawGraph(input) : DescribedGraph(input);
    const WordGraph graph(nodes, {}, true);
    const bool sound = graph.StructureIsSound();
    Require(raw || sound, "a graph with every child inside the array is sound");
    if (!sound) return 0;
    CheckLookups(graph, lookups);
    RunFastSearches(graph);
    return 0;
}
