// The word graph of a loaded list: one packed array of 32-bit nodes that holds
// both a forward word graph (words read left to right) and a two-way graph for
// move generation (read leftwards from any letter of a word, then a separator,
// then rightwards). Identical sibling lists are stored once, so both parts are
// minimal.
//
// Node layout (one uint32_t):
//   bits  0..24  index of the first node of the child list (0: no children)
//   bit  25      last node of its sibling list
//   bit  26      the path ending with this node spells a whole word
//   bits 27..31  tile: 0 = separator, 1..26 = letters A..Z
// Node 0 points at the forward root list, node 1 at the two-way root list.
// Sibling lists are sorted by tile, so a separator always comes first.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zelor {

// A letter as the graph sees it: 1..26 for A..Z (letter code - 64).
using Tile = std::uint8_t;
inline constexpr Tile SeparatorTile = 0;
inline constexpr int TileCount = 27;  // separator + 26 letters

// A word spelled in tiles, at most 15 of them, padded with zeros.
using TileWord = std::array<Tile, 16>;

class WordGraph {
  public:
    static constexpr std::uint32_t ArcMask = (1u << 25) - 1;
    static constexpr std::uint32_t EndBit = 1u << 25;
    static constexpr std::uint32_t AcceptBit = 1u << 26;
    static constexpr int TileShift = 27;

    // A word held more than once by the list, with its count.
    struct Duplicate {
        TileWord word{};
        std::uint32_t count = 0;
    };

    WordGraph();
    WordGraph(std::vector<std::uint32_t> nodes, std::vector<Duplicate> duplicates, bool regular);

    // Builds the graph of a list in the loaded layout: for each length 2..15 in
    // turn, entries of 2L bytes (sorted letters, then the word), sections ending
    // at sectionEnds[L - 2]. Entries whose key is not the word's letters sorted,
    // or that hold anything but the codes of A..Z, make the list irregular: the
    // graph is then empty and Regular() false, so that searches use the plain
    // scans that read such entries as they are.
    static WordGraph Build(std::span<const std::uint8_t> data,
                           std::span<const std::int32_t> sectionEnds);

    bool Regular() const { return regular_; }

    std::uint32_t ForwardRoot() const { return Arc(0); }
    std::uint32_t TwoWayRoot() const { return Arc(1); }

    std::uint32_t Arc(std::uint32_t node) const { return nodes_[node] & ArcMask; }
    bool IsEnd(std::uint32_t node) const { return (nodes_[node] & EndBit) != 0; }
    bool Accepts(std::uint32_t node) const { return (nodes_[node] & AcceptBit) != 0; }
    Tile TileOf(std::uint32_t node) const { return static_cast<Tile>(nodes_[node] >> TileShift); }

    // The node of `tile` in the sibling list starting at `list`, or 0.
    std::uint32_t Seek(std::uint32_t list, Tile tile) const {
        if (list == 0) return 0;
        for (std::uint32_t i = list;; ++i) {
            const Tile t = TileOf(i);
            if (t == tile) return i;
            if (t > tile || IsEnd(i)) return 0;
        }
    }

    // The list reached by reading `tiles` from `list`, or 0 when the path leaves the
    // graph; `last` receives the node of the final tile.
    std::uint32_t Walk(std::uint32_t list, std::span<const Tile> tiles, std::uint32_t& last) const;

    // Is this word (tiles 1..26) in the list? How many times does the list hold it?
    bool Contains(std::span<const Tile> word) const;
    std::uint32_t WordCount(std::span<const Tile> word) const;
    bool HasDuplicates() const { return !duplicates_.empty(); }

    const std::vector<std::uint32_t>& Nodes() const { return nodes_; }
    const std::vector<Duplicate>& Duplicates() const { return duplicates_; }
    std::size_t MemoryBytes() const;

    // Checks what a reader must trust: every child index inside the array, every
    // sibling list closed by an end node inside the array, tiles in range and
    // duplicates sorted. A graph read from a file is used only when this holds.
    bool StructureIsSound() const;

  private:
    std::vector<std::uint32_t> nodes_;
    std::vector<Duplicate> duplicates_;  // sorted by word
    bool regular_ = true;
};

// Builds a node from its parts.
constexpr std::uint32_t MakeGraphNode(Tile tile, bool accepts, bool isEnd, std::uint32_t arc) {
    return (static_cast<std::uint32_t>(tile) << WordGraph::TileShift) |
           (accepts ? WordGraph::AcceptBit : 0u) | (isEnd ? WordGraph::EndBit : 0u) | arc;
}

}  // namespace zelor
