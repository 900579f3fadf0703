#include "wordlist/GraphBuilder.h"

#include <algorithm>

namespace zelor {
namespace {

std::uint64_t HashList(const std::vector<std::uint32_t>& list) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull;
    for (const std::uint32_t node : list) {
        hash = (hash ^ node) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 29;
    }
    return hash;
}

}  // namespace

GraphBuilder::GraphBuilder(std::vector<std::uint32_t>& nodes) : nodes_(nodes) {
    table_.assign(1u << 16, 0);
}

void GraphBuilder::Add(std::span<const Tile> tiles, bool accepts, std::uint32_t separatorTarget) {
    const int length = static_cast<int>(tiles.size());
    int common = 0;
    while (common < length && common < previousLength_ && tiles[common] == previous_[common]) {
        ++common;
    }
    CloseDeeperThan(common);
    for (int d = common; d < length; ++d)
        open_[d].push_back(Edge{tiles[d], false, 0});
    if (accepts) open_[length - 1].back().accepts = true;
    if (separatorTarget != 0) open_[length].push_back(Edge{SeparatorTile, false, separatorTarget});
    std::copy(tiles.begin(), tiles.end(), previous_.begin());
    previousLength_ = length;
}

std::uint32_t GraphBuilder::Finish() {
    CloseDeeperThan(0);
    const std::uint32_t root = Register(open_[0]);
    open_[0].clear();
    previousLength_ = 0;
    return root;
}

void GraphBuilder::CloseDeeperThan(int depth) {
    for (int d = previousLength_; d > depth; --d) {
        open_[d - 1].back().arc = Register(open_[d]);
        open_[d].clear();
    }
}

std::uint32_t GraphBuilder::Register(const std::vector<Edge>& edges) {
    if (edges.empty()) return 0;
    scratch_.clear();
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        scratch_.push_back(MakeBuiltEdge(e.tile, e.accepts, e.arc, i + 1 == edges.size()));
    }
    const std::size_t mask = table_.size() - 1;
    std::size_t slot = HashList(scratch_) & mask;
    while (table_[slot] != 0) {
        if (SameList(table_[slot], scratch_)) return table_[slot];
        slot = (slot + 1) & mask;
    }
    const auto start = static_cast<std::uint32_t>(nodes_.size());
    nodes_.insert(nodes_.end(), scratch_.begin(), scratch_.end());
    table_[slot] = start;
    if (++tableUsed_ * 2 > table_.size()) GrowTable();
    return start;
}

bool GraphBuilder::SameList(std::uint32_t start, const std::vector<std::uint32_t>& list) const {
    if (start + list.size() > nodes_.size()) return false;
    return std::equal(list.begin(), list.end(), nodes_.begin() + start);
}

void GraphBuilder::GrowTable() {
    std::vector<std::uint32_t> old(table_.size() * 2, 0);
    old.swap(table_);
    const std::size_t mask = table_.size() - 1;
    for (const std::uint32_t start : old) {
        if (start == 0) continue;
        scratch_.clear();
        for (std::uint32_t i = start;; ++i) {
            scratch_.push_back(nodes_[i]);
            if (nodes_[i] & BuiltEndBit) break;
        }
        std::size_t slot = HashList(scratch_) & mask;
        while (table_[slot] != 0)
            slot = (slot + 1) & mask;
        table_[slot] = start;
    }
}

}  // namespace zelor
