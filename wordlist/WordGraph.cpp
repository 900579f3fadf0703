#include "wordlist/WordGraph.h"

#include <algorithm>

namespace zelor {

WordGraph::WordGraph()
    : nodes_{MakeGraphNode(SeparatorTile, false, true, 0),
             MakeGraphNode(SeparatorTile, false, true, 0)} {}

WordGraph::WordGraph(std::vector<std::uint32_t> nodes, std::vector<Duplicate> duplicates,
                     bool regular)
    : nodes_(std::move(nodes)), duplicates_(std::move(duplicates)), regular_(regular) {}

std::uint32_t WordGraph::Walk(std::uint32_t list, std::span<const Tile> tiles,
                              std::uint32_t& last) const {
    last = 0;
    for (const Tile tile : tiles) {
        last = Seek(list, tile);
        if (last == 0) return 0;
        list = Arc(last);
    }
    return list;
}

bool WordGraph::Contains(std::span<const Tile> word) const {
    std::uint32_t last = 0;
    Walk(ForwardRoot(), word, last);
    return last != 0 && Accepts(last);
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
    return sizeof(*this) + nodes_.capacity() * sizeof(std::uint32_t) +
           duplicates_.capacity() * sizeof(Duplicate);
}

bool WordGraph::StructureIsSound() const {
    const std::size_t size = nodes_.size();
    // Every scan along a sibling list moves forward until an end node, so a
    // closed last node keeps all of them inside the array.
    if (size < 2 || size > ArcMask || !IsEnd(0) || !IsEnd(1) || !IsEnd(size - 1)) return false;
    for (std::uint32_t i = 0; i < size; ++i) {
        if (Arc(i) >= size || TileOf(i) >= TileCount) return false;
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
