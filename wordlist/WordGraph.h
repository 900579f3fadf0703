// The word graph of a loaded list: one packed array of 64-bit nodes that holds
// both a forward word graph (words read left to right) and a two-way graph for
// move generation (read leftwards from any letter of a word, then a separator,
// then rightwards). Identical sibling lists are stored once, so both parts are
// minimal.
//
// Node layout (one uint64_t):
//   bits  0..26  the tiles of its children: bit t for tile t (0 = separator,
//                1..26 = letters A..Z)
//   bits 32..56  index of its first child (0: no children); the child of tile t
//                is at first child + the number of lower bits set
//   bit  57      the path ending with this node spells a whole word
//   bits 58..62  its own tile
// Siblings stand together in ascending tile order. Node 0's children are the
// first letters of the forward graph, node 1's those of the two-way graph.
// Knowing its children's tiles, a node answers "can tile t follow?" without
// reading them, which is most of what move generation asks.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zelor {

// The number of bits set in x: one instruction where the build targets a
// processor that has it, else a few (the library's count becomes a function
// call where the processor's base set has no such instruction).
constexpr int CountBits(std::uint32_t x) {
#if defined(__POPCNT__)
    return std::popcount(x);
#else
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((x * 0x01010101u) >> 24);
#endif
}

// Asks the processor to start reading memory that will be wanted soon, so that
// the wait overlaps other work (no effect where the compiler offers no hint).
inline void Prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    static_cast<void>(address);
#endif
}

// A letter as the graph sees it: 1..26 for A..Z (letter code - 64).
using Tile = std::uint8_t;
inline constexpr Tile SeparatorTile = 0;
inline constexpr int TileCount = 27;  // separator + 26 letters

// A word spelled in tiles, at most 15 of them, padded with zeros.
using TileWord = std::array<Tile, 16>;

// One node as a value: everything move generation reads from a node comes
// from one load.
class GraphNode {
  public:
    static constexpr std::uint64_t ChildTileBits = (1ull << TileCount) - 1;
    static constexpr int FirstChildShift = 32;
    static constexpr std::uint32_t FirstChildMask = (1u << 25) - 1;
    static constexpr std::uint64_t AcceptBit = 1ull << 57;
    static constexpr int TileShift = 58;

    constexpr explicit GraphNode(std::uint64_t bits) : bits_(bits) {}

    // The tiles of the node's children as bits (bit t for tile t).
    constexpr std::uint32_t ChildTiles() const {
        return static_cast<std::uint32_t>(bits_ & ChildTileBits);
    }
    constexpr bool Has(Tile t) const { return ((ChildTiles() >> t) & 1u) != 0; }
    constexpr bool Accepts() const { return (bits_ & AcceptBit) != 0; }
    // The index of the first child; the others follow in ascending tile order.
    constexpr std::uint32_t FirstChild() const {
        return static_cast<std::uint32_t>(bits_ >> FirstChildShift) & FirstChildMask;
    }
    // The index of the child of tile t, which the node must have.
    constexpr std::uint32_t Child(Tile t) const {
        return FirstChild() + static_cast<std::uint32_t>(CountBits(ChildTiles() & ((1u << t) - 1)));
    }

  private:
    std::uint64_t bits_;
};

class WordGraph {
  public:
    // A word held more than once by the list, with its count.
    struct Duplicate {
        TileWord word{};
        std::uint32_t count = 0;
    };

    WordGraph();
    WordGraph(std::vector<std::uint64_t> nodes, std::vector<Duplicate> duplicates, bool regular);

    // Builds the graph of a list in the loaded layout: for each length 2..15 in
    // turn, entries of 2L bytes (sorted letters, then the word), sections ending
    // at sectionEnds[L - 2]. Entries whose key is not the word's letters sorted,
    // or that hold anything but the codes of A..Z, make the list irregular: the
    // graph is then empty and Regular() false, so that searches use the plain
    // scans that read such entries as they are.
    static WordGraph Build(std::span<const std::uint8_t> data,
                           std::span<const std::int32_t> sectionEnds);

    bool Regular() const { return regular_; }

    static constexpr std::uint32_t ForwardRoot() { return 0; }
    static constexpr std::uint32_t TwoWayRoot() { return 1; }

    GraphNode At(std::uint32_t node) const { return GraphNode(nodes_[node]); }
    bool Accepts(std::uint32_t node) const { return At(node).Accepts(); }
    // The node's child of tile t, or 0 when it has none.
    std::uint32_t Seek(std::uint32_t node, Tile t) const {
        const GraphNode n = At(node);
        return n.Has(t) ? n.Child(t) : 0;
    }

    // Calls visit(tile, child) for each child whose tile's bit is set in
    // `wanted`, in ascending tile order.
    template <typename Visit>
    void ForEachChild(std::uint32_t node, std::uint32_t wanted, Visit&& visit) const {
        const GraphNode parent = At(node);
        for (std::uint32_t rest = parent.ChildTiles() & wanted; rest != 0; rest &= rest - 1) {
            const auto tile = static_cast<Tile>(std::countr_zero(rest));
            visit(tile, parent.Child(tile));
        }
    }

    // The node reached by reading `tiles` from `node`, or 0 when the path leaves
    // the graph (node itself for no tiles).
    std::uint32_t Walk(std::uint32_t node, std::span<const Tile> tiles) const;

    // Is this word (tiles 1..26) in the list? How many times does the list hold it?
    bool Contains(std::span<const Tile> word) const;
    std::uint32_t WordCount(std::span<const Tile> word) const;
    bool HasDuplicates() const { return !duplicates_.empty(); }

    const std::vector<std::uint64_t>& Nodes() const { return nodes_; }
    const std::vector<Duplicate>& Duplicates() const { return duplicates_; }
    std::size_t MemoryBytes() const;

    // Checks what a reader must trust: every node's children inside the array
    // (past the two root nodes), and duplicates sorted. A graph read from a
    // file is used only when this holds.
    bool StructureIsSound() const;

  private:
    std::vector<std::uint64_t> nodes_;
    std::vector<Duplicate> duplicates_;  // sorted by word
    bool regular_ = true;
};

// Builds a node from its parts.
constexpr std::uint64_t MakeGraphNode(Tile tile, bool accepts, std::uint32_t firstChild,
                                      std::uint32_t childTiles) {
    return (static_cast<std::uint64_t>(tile) << GraphNode::TileShift) |
           (accepts ? GraphNode::AcceptBit : 0u) |
           (static_cast<std::uint64_t>(firstChild) << GraphNode::FirstChildShift) | childTiles;
}

}  // namespace zelor
