// WordGraph::Build: reads the words of the list, builds the forward graph from
// them in alphabetical order, then the two-way graph from every prefix of every
// word read backwards, whose separator edge leads into the forward graph at
// that prefix (what may follow a prefix is exactly what the forward graph
// holds after it).
#include <algorithm>
#include <bit>

#include "wordlist/GraphBuilder.h"
#include "wordlist/ListSections.h"
#include "wordlist/WordGraph.h"

namespace zelor {
namespace {

// A string of up to 15 tiles packed 5 bits each, first tile in the highest
// bits, so that comparing (high, low) compares the strings letter by letter.
struct PackedTiles {
    std::uint64_t high = 0;  // tiles 0..11
    std::uint64_t low = 0;   // tiles 12..14
    auto operator<=>(const PackedTiles&) const = default;
};

PackedTiles Pack(std::span<const Tile> tiles) {
    PackedTiles packed;
    for (std::size_t i = 0; i < 15; ++i) {
        const std::uint64_t tile = i < tiles.size() ? tiles[i] : 0;
        if (i < 12) {
            packed.high = (packed.high << 5) | tile;
        } else {
            packed.low = (packed.low << 5) | tile;
        }
    }
    return packed;
}

int Unpack(const PackedTiles& packed, TileWord& tiles) {
    int length = 0;
    for (int i = 0; i < 15; ++i) {
        const std::uint64_t tile =
            i < 12 ? (packed.high >> (5 * (11 - i))) & 31 : (packed.low >> (5 * (14 - i))) & 31;
        tiles[i] = static_cast<Tile>(tile);
        if (tile != 0) length = i + 1;
    }
    return length;
}

// One entry of length L at `entry`: its word as tiles, when the entry is sound
// (letters only, key equal to the word's letters sorted).
bool ReadEntry(const std::uint8_t* entry, int length, TileWord& word) {
    TileWord sorted{};
    for (int i = 0; i < length; ++i) {
        const std::uint8_t key = entry[i];
        const std::uint8_t letter = entry[length + i];
        if (!IsLetterCode(key) || !IsLetterCode(letter)) return false;
        word[i] = static_cast<Tile>(LetterIndexOf(letter));
        sorted[i] = static_cast<Tile>(LetterIndexOf(key));
    }
    for (int i = length; i < 16; ++i)
        word[i] = 0;
    TileWord check = word;
    std::sort(check.begin(), check.begin() + length);
    return std::equal(check.begin(), check.begin() + length, sorted.begin());
}

// Every word of the list, sorted; false when an entry is unsound or the
// section table does not cut the data into whole entries.
bool CollectWords(std::span<const std::uint8_t> data, std::span<const std::int32_t> sectionEnds,
                  std::vector<PackedTiles>& words) {
    if (sectionEnds.empty()) return data.empty();  // never loaded
    const auto sections = ListSections(data, sectionEnds);
    if (!sections) return false;
    for (const ListSection& section : *sections) {
        TileWord word{};
        for (std::int32_t at = section.start; at < section.end; at += 2 * section.length) {
            if (!ReadEntry(data.data() + at, section.length, word)) return false;
            words.push_back(Pack(std::span<const Tile>(word.data(), section.length)));
        }
    }
    std::sort(words.begin(), words.end());
    return true;
}

// Moves the words held more than once into `duplicates`, leaving each word once.
std::vector<WordGraph::Duplicate> SplitDuplicates(std::vector<PackedTiles>& words) {
    std::vector<WordGraph::Duplicate> duplicates;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < words.size();) {
        std::size_t j = i + 1;
        while (j < words.size() && words[j] == words[i])
            ++j;
        if (j - i > 1) {
            WordGraph::Duplicate entry;
            Unpack(words[i], entry.word);
            entry.count = static_cast<std::uint32_t>(j - i);
            duplicates.push_back(entry);
        }
        words[kept++] = words[i];
        i = j;
    }
    words.resize(kept);
    return duplicates;
}

// Reading the builder's edge lists (see GraphBuilder.h).
bool IsLastEdge(const std::vector<std::uint32_t>& edges, std::uint32_t i) {
    return (edges[i] & BuiltEndBit) != 0;
}

std::uint32_t ChildList(const std::vector<std::uint32_t>& edges, std::uint32_t i) {
    return edges[i] & BuiltArcMask;
}

std::uint32_t SeekEdge(const std::vector<std::uint32_t>& edges, std::uint32_t list, Tile tile) {
    for (std::uint32_t i = list; list != 0; ++i) {
        if ((edges[i] >> BuiltTileShift) == tile) return i;
        if (IsLastEdge(edges, i)) break;
    }
    return 0;
}

// A prefix of some word, read backwards, with what its forward node says.
struct ReversedPrefix {
    PackedTiles reversed;
    std::uint32_t continuation = 0;  // forward list after the prefix, 0 if none
    bool isWord = false;
};

std::vector<ReversedPrefix> ReversedPrefixes(const std::vector<std::uint32_t>& edges,
                                             std::uint32_t forwardRoot,
                                             const std::vector<PackedTiles>& words) {
    std::vector<ReversedPrefix> prefixes;
    prefixes.reserve(words.size() * 3);
    TileWord previous{};
    int previousLength = 0;
    for (const PackedTiles& packed : words) {
        TileWord word{};
        const int length = Unpack(packed, word);
        int common = 0;
        while (common < length && common < previousLength && word[common] == previous[common]) {
            ++common;
        }
        std::uint32_t list = forwardRoot;
        for (int i = 0; i < length; ++i) {
            const std::uint32_t edge = SeekEdge(edges, list, word[i]);
            list = ChildList(edges, edge);
            if (i < common) continue;  // prefix already met in an earlier word
            TileWord reversed{};
            std::reverse_copy(word.begin(), word.begin() + i + 1, reversed.begin());
            prefixes.push_back(ReversedPrefix{Pack(std::span<const Tile>(reversed.data(), i + 1)),
                                              list, (edges[edge] & BuiltAcceptBit) != 0});
        }
        previous = word;
        previousLength = length;
    }
    std::sort(
        prefixes.begin(), prefixes.end(),
        [](const ReversedPrefix& a, const ReversedPrefix& b) { return a.reversed < b.reversed; });
    return prefixes;
}

// The builder's edge lists as WordGraph's nodes, each knowing its children's
// tiles, the lists laid out in the order a breadth-first walk from the two-way
// root, then the forward root, first meets them: the child lists of one list's
// nodes then stand side by side, as move generation reads them one after the
// other, and the lists near the roots, which every search reads, stand together.
std::vector<std::uint64_t> NodeLayout(const std::vector<std::uint32_t>& edges) {
    std::vector<std::uint32_t> placed(edges.size(), 0);  // edge list start -> its place
    std::uint32_t size = 2;                              // the two root nodes come first
    std::vector<std::uint32_t> order;                    // edge list starts, as placed
    std::vector<std::uint32_t> waiting;  // lists placed whose children are not yet placed
    auto place = [&](std::uint32_t list) {
        placed[list] = size;
        order.push_back(list);
        for (std::uint32_t i = list;; ++i) {
            ++size;
            if (IsLastEdge(edges, i)) break;
        }
        waiting.push_back(list);
    };
    for (const std::uint32_t root : {ChildList(edges, 1), ChildList(edges, 0)}) {
        if (root != 0 && placed[root] == 0) place(root);
        for (std::size_t next = 0; next < waiting.size(); ++next) {
            for (std::uint32_t edge = waiting[next];; ++edge) {
                const std::uint32_t child = ChildList(edges, edge);
                if (child != 0 && placed[child] == 0) place(child);
                if (IsLastEdge(edges, edge)) break;
            }
        }
        waiting.clear();
    }
    auto node = [&](std::uint32_t edge) {
        const std::uint32_t list = ChildList(edges, edge);
        std::uint32_t tiles = 0;
        for (std::uint32_t i = list; list != 0; ++i) {
            tiles |= 1u << (edges[i] >> BuiltTileShift);
            if (IsLastEdge(edges, i)) break;
        }
        const auto tile = static_cast<Tile>((edges[edge] >> BuiltTileShift) & 31);
        return MakeGraphNode(tile, (edges[edge] & BuiltAcceptBit) != 0, placed[list], tiles);
    };
    std::vector<std::uint64_t> nodes{node(0), node(1)};
    nodes.reserve(size);
    for (const std::uint32_t list : order) {
        for (std::uint32_t i = list;; ++i) {
            nodes.push_back(node(i));
            if (IsLastEdge(edges, i)) break;
        }
    }
    return nodes;
}

}  // namespace

WordGraph WordGraph::Build(std::span<const std::uint8_t> data,
                           std::span<const std::int32_t> sectionEnds) {
    std::vector<PackedTiles> words;
    if (!CollectWords(data, sectionEnds, words)) return WordGraph({0, 0}, {}, false);
    std::vector<Duplicate> duplicates = SplitDuplicates(words);

    std::vector<std::uint32_t> edges{0, 0};  // the two root pointers, set below
    GraphBuilder builder(edges);
    TileWord tiles{};
    for (const PackedTiles& packed : words) {
        const int length = Unpack(packed, tiles);
        builder.Add(std::span<const Tile>(tiles.data(), length), true, 0);
    }
    const std::uint32_t forwardRoot = builder.Finish();
    edges[0] = MakeBuiltEdge(SeparatorTile, false, forwardRoot, true);

    for (const ReversedPrefix& prefix : ReversedPrefixes(edges, forwardRoot, words)) {
        const int length = Unpack(prefix.reversed, tiles);
        builder.Add(std::span<const Tile>(tiles.data(), length), prefix.isWord,
                    prefix.continuation);
    }
    edges[1] = MakeBuiltEdge(SeparatorTile, false, builder.Finish(), true);
    return WordGraph(NodeLayout(edges), std::move(duplicates), true);
}

}  // namespace zelor
