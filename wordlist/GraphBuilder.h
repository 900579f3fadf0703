// Builds a minimal acyclic graph from strings given in ascending order, as
// sibling lists of edges written back to back. Each state is a sibling list;
// when a state can no longer change (the next string leaves its path) it is
// looked up among the lists already written and shared when an equal one
// exists, so equal futures are stored once.
//
// Edge layout (one uint32_t): bits 0..24 first edge of the child list (0:
// none), bit 25 last edge of its list, bit 26 accepts (the path ending with it
// spells a word), bits 27..31 tile. WordGraph::Build lays the result out as
// its nodes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "wordlist/WordGraph.h"

namespace zelor {

inline constexpr std::uint32_t BuiltArcMask = (1u << 25) - 1;
inline constexpr std::uint32_t BuiltEndBit = 1u << 25;
inline constexpr std::uint32_t BuiltAcceptBit = 1u << 26;
inline constexpr int BuiltTileShift = 27;

constexpr std::uint32_t MakeBuiltEdge(Tile tile, bool accepts, std::uint32_t arc, bool last) {
    return (static_cast<std::uint32_t>(tile) << BuiltTileShift) | (accepts ? BuiltAcceptBit : 0u) |
           (last ? BuiltEndBit : 0u) | arc;
}

class GraphBuilder {
  public:
    // Appends to `nodes`; the lists already in it are not shared.
    explicit GraphBuilder(std::vector<std::uint32_t>& nodes);

    // Adds one string (1..15 tiles), greater than the one added before.
    // `accepts` marks its last tile as the end of a word; a non-zero
    // `separatorTarget` gives its end state a separator edge to that list.
    void Add(std::span<const Tile> tiles, bool accepts, std::uint32_t separatorTarget);

    // Closes every open state and returns the root list (0 when nothing was
    // added); the builder is then ready for another set of strings, sharing
    // the lists of the earlier sets.
    std::uint32_t Finish();

  private:
    struct Edge {
        Tile tile = 0;
        bool accepts = false;
        std::uint32_t arc = 0;
    };

    void CloseDeeperThan(int depth);
    std::uint32_t Register(const std::vector<Edge>& edges);
    bool SameList(std::uint32_t start, const std::vector<std::uint32_t>& list) const;
    void GrowTable();

    std::vector<std::uint32_t>& nodes_;
    std::array<std::vector<Edge>, 17> open_;  // open_[d]: edges of the open state at depth d
    TileWord previous_{};
    int previousLength_ = 0;
    std::vector<std::uint32_t> table_;  // list starts by hash, 0 = free slot
    std::size_t tableUsed_ = 0;
    std::vector<std::uint32_t> scratch_;
};

}  // namespace zelor
