// Word graphs as a damaged or crafted graph cache file could hold them. The
// input either gives the packed array as it is (the soundness check must refuse
// it or make it safe) or describes sibling lists whose children point anywhere,
// cycles included, which the soundness check must accept. A sound graph must
// then answer every walk and lookup from inside its array.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "wordlist/WordGraph.h"

namespace zelor::fuzz {
namespace {

// Sibling lists laid out one after the other, each child pointing at the header
// of a list chosen by the input (0: no child).
std::vector<std::uint32_t> DescribedGraph(FuzzedDataProvider& input) {
    std::vector<std::uint32_t> nodes(2), headers;
    std::vector<std::uint16_t> targets(2);  // per node: 1 + the list its child is, 0 for none
    targets[0] = input.ConsumeIntegral<std::uint16_t>();
    targets[1] = input.ConsumeIntegral<std::uint16_t>();
    while (input.remaining_bytes() > 0 && nodes.size() < 4096) {
        const std::uint32_t tiles = input.ConsumeIntegral<std::uint32_t>() & WordGraph::TileBits;
        if (tiles == 0) continue;
        headers.push_back(static_cast<std::uint32_t>(nodes.size()));
        nodes.push_back(tiles);
        targets.push_back(0);
        for (std::uint32_t rest = tiles; rest != 0; rest &= rest - 1) {
            const auto tile = static_cast<Tile>(std::countr_zero(rest));
            nodes.push_back(MakeGraphNode(tile, input.ConsumeBool(), 0));
            targets.push_back(input.ConsumeIntegral<std::uint16_t>());
        }
    }
    for (std::size_t i = 0; i < nodes.size() && !headers.empty(); ++i) {
        if (targets[i] != 0) nodes[i] |= headers[(targets[i] - 1u) % headers.size()];
    }
    return nodes;
}

std::vector<std::uint32_t> RawGraph(FuzzedDataProvider& input) {
    std::vector<std::uint32_t> nodes;
    while (input.remaining_bytes() >= 4)
        nodes.push_back(input.ConsumeIntegral<std::uint32_t>());
    return nodes;
}

// Walks every path of up to 15 tiles from both roots, reading lists as the
// searches do; the array bounds are checked by the sanitizer and here.
void WalkEverywhere(const WordGraph& graph, std::uint32_t list, int depth, int& budget) {
    if (list == 0 || depth == 15 || --budget < 0) return;
    Require(list < graph.Nodes().size(), "a child list inside the array");
    graph.ForEachChild(list, WordGraph::TileBits, [&](Tile tile, std::uint32_t node) {
        Require(node < graph.Nodes().size() && graph.TileOf(node) == tile, "a node of its tile");
        Require(graph.Seek(list, tile) == node, "seek finds the node");
        WalkEverywhere(graph, graph.Arc(node), depth + 1, budget);
    });
}

void CheckLookups(const WordGraph& graph, FuzzedDataProvider& input) {
    int budget = 2000;
    WalkEverywhere(graph, graph.ForwardRoot(), 0, budget);
    WalkEverywhere(graph, graph.TwoWayRoot(), 0, budget);
    for (int k = 0; k < 8; ++k) {
        std::vector<Tile> word(1 + k % 15);
        for (Tile& tile : word)
            tile = input.ConsumeIntegralInRange<Tile>(0, TileCount - 1);
        std::uint32_t last = 0;
        const std::uint32_t list = graph.Walk(graph.TwoWayRoot(), word, last);
        Require(list < graph.Nodes().size() && last < graph.Nodes().size(), "a walk stays inside");
        if (graph.WordCount(word) != 0) Require(graph.Contains(word), "a counted word is held");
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
    const std::vector<std::uint32_t> nodes = raw ? RawGraph(input) : DescribedGraph(input);
    const WordGraph graph(nodes, {}, true);
    const bool sound = graph.StructureIsSound();
    Require(raw || sound, "a graph of whole lists with children at headers is sound");
    if (sound) CheckLookups(graph, lookups);
    return 0;
}
