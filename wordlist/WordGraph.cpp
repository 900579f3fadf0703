#include "wordlist/WordGraph.h"

#include <algorithm>

namespace zelor {

WordGraph::WordGraph() : nodes_{MakeGraphNode(SeparatorTile, false, 0), 0} {}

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
    if (size < 2 || size > ArcMask) return false;
    // Cut the array into lists, checking each node against its header.
    std::vector<bool> header(size, false);
    for (std::size_t at = 2; at < size;) {
        const std::uint32_t tiles = nodes_[at];
        if (tiles == 0 || (tiles & ~TileBits) != 0) return false;
        header[at] = true;
        std::uint32_t rest = tiles;
        for (++at; rest != 0; ++at, rest &= rest - 1) {
            if (at >= size || TileOf(static_cast<std::uint32_t>(at)) != std::countr_zero(rest)) {
                return false;
            }
        }
    }
    for (std::uint32_t i = 0; i < size; ++i) {
        if (!header[i] && Arc(i) != 0 && (Arc(i) >= size || !header[Arc(i)])) return false;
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
