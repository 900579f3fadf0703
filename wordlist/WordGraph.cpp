#include "wordlist/WordGraph.h"

#include <algorithm>

namespace zelor {

WordGraph::WordGraph() : nodes_{0, 0} {}

WordGraph::WordGraph(std::vector<std::uint64_t> nodes, std::vector<Duplicate> duplicates,
                     bool regular)
    : nodes_(std::move(nodes)), duplicates_(std::move(duplicates)), regular_(regular) {}

std::uint32_t WordGraph::Walk(std::uint32_t node, std::span<const Tile> tiles) const {
    for (const Tile tile : tiles) {
        node = Seek(node, tile);
        if (node == 0) return 0;
    }
    return node;
}

bool WordGraph::Contains(std::span<const Tile> word) const {
    const std::uint32_t node = Walk(ForwardRoot(), word);
    return node != 0 && !word.empty() && Accepts(node);
}

std::uint32_t WordGraph::WordCount(std::span<const Tile> word) const {
    if (!Contains(word)) return 0;
    if (duplicates_.empty()) return 1;
    TileWord key{};
    std::copy(word.begin(), word.end(), key.begin());
    const auto found =
        std::lower_bound(duplicates_.begin(), duplicates_.end(), key,
                         [](const Duplicate& entry, const TileWord& w) { return entry.word < w; });
    return found != duplicates_.end() && found->word == key ? found->count : 1;
}

std::size_t WordGraph::MemoryBytes() const {
    return sizeof(*this) + nodes_.capacity() * sizeof(std::uint64_t) +
           duplicates_.capacity() * sizeof(Duplicate);
}

bool WordGraph::StructureIsSound() const {
    const std::size_t size = nodes_.size();
    if (size < 2 || size > GraphNode::FirstChildMask) return false;
    for (std::size_t i = 0; i < size; ++i) {
        const GraphNode node = At(static_cast<std::uint32_t>(i));
        const std::uint32_t first = node.FirstChild();
        const int children = CountBits(node.ChildTiles());
        if (children > 0 && (first < 2 || first + static_cast<std::size_t>(children) > size)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < duplicates_.size(); ++i) {
        const Duplicate& entry = duplicates_[i];
        if (entry.count < 2) return false;
        if (i > 0 && !(duplicates_[i - 1].word < entry.word)) return false;
        for (const Tile tile : entry.word) {
            if (tile >= TileCount) return false;
        }
    }
    return true;
}

}  // namespace zelor
