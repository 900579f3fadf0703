// The word graph of a loaded list: one packed array of 32-bit words that holds
// both a forward word graph (words read left to right) and a two-way graph for
// move generation (read leftwards from any letter of a word, then a separator,
// then rightwards). Identical sibling lists are stored once, so both parts are
// minimal.
//
// The array is a sequence of sibling lists, each a header followed by its nodes
// in ascending tile order:
//   header: bit t (0..26) set when the list holds tile t (0 = separator,
//           1..26 = letters A..Z); the node of tile t is then at
//           header + 1 + the number of lower bits set
//   node:   bits  0..24  index of the header of its child list (0: none)
//           bit  26      the path ending with this node spells a whole word
//           bits 27..31  tile
// Words 0 and 1 are nodes whose child lists are the forward and the two-way
// roots. Lists are laid out in the order a depth-first walk first meets them.
#pragma once

#include <array>
#include <bit>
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
    static constexpr std::uint32_t AcceptBit = 1u << 26;
    static constexpr int TileShift = 27;
    static constexpr std::uint32_t TileBits = (1u << TileCount) - 1;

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
    bool Accepts(std::uint32_t node) const { return (nodes_[node] & AcceptBit) != 0; }
    Tile TileOf(std::uint32_t node) const { return static_cast<Tile>(nodes_[node] >> TileShift); }

    // The tiles of the list at `list` as bits (bit t for tile t); 0 for no list.
    std::uint32_t Tiles(std::uint32_t list) const { return list == 0 ? 0 : nodes_[list]; }
    // The node of tile t in the list, which must hold it.
    std::uint32_t Child(std::uint32_t list, Tile t) const {
        return list + 1 + static_cast<std::uint32_t>(std::popcount(nodes_[list] & ((1u << t) - 1)));
    }
    // The node of tile t in the list, or 0 when the list does not hold it.
    std::uint32_t Seek(std::uint32_t list, Tile t) const {
        return ((Tiles(list) >> t) & 1u) != 0 ? Child(list, t) : 0;
    }

    // Calls visit(tile, node) for each tile of the list whose bit is set in
    // `wanted`, in ascending tile order.
    template <typename Visit>
    void ForEachChild(std::uint32_t list, std::uint32_t wanted, Visit&& visit) const {
        const std::uint32_t tiles = Tiles(list);
        for (std::uint32_t rest = tiles & wanted; rest != 0; rest &= rest - 1) {
            const auto tile = static_cast<Tile>(std::countr_zero(rest));
            visit(tile, Child(list, tile));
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

    // Checks what a reader must trust: the array cut into whole lists, each
    // header's bits matching the tiles of its nodes in ascending order, every
    // child index a header, and duplicates sorted. A graph read from a file is
    // used only when this holds.
    bool StructureIsSound() const;

  private:
    std::vector<std::uint32_t> nodes_;
    std::vector<Duplicate> duplicates_;  // sorted by word
    bool regular_ = true;
};

// Builds a node from its parts.
constexpr std::uint32_t MakeGraphNode(Tile tile, bool accepts, std::uint32_t arc) {
    return (static_cast<std::uint32_t>(tile) << WordGraph::TileShift) |
           (accepts ? WordGraph::AcceptBit : 0u) | arc;
}

}  // namespace zelor
