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

constexpr std::uint8_t FirstLetterCode = 65;
constexpr std::uint8_t LastLetterCode = 90;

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
        if (key < FirstLetterCode || key > LastLetterCode || letter < FirstLetterCode ||
            letter > LastLetterCode) {
            return false;
        }
        word[i] = static_cast<Tile>(letter - 64);
        sorted[i] = static_cast<Tile>(key - 64);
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
    return edges[i] & WordGraph::ArcMask;
}

std::uint32_t SeekEdge(const std::vector<std::uint32_t>& edges, std::uint32_t list, Tile tile) {
    for (std::uint32_t i = list; list != 0; ++i) {
        if ((edges[i] >> WordGraph::TileShift) == tile) return i;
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
                                              list, (edges[edge] & WordGraph::AcceptBit) != 0});
        }
        previous = word;
        previousLength = length;
    }
    std::sort(
        prefixes.begin(), prefixes.end(),
        [](const ReversedPrefix& a, const ReversedPrefix& b) { return a.reversed < b.reversed; });
    return prefixes;
}

// The builder's edge lists in WordGraph's layout: each list gets a header of
// its tiles, and the lists are laid out in the order a depth-first walk from
// the two-way root, then the forward root, first meets them, so that a list's
// first child list follows it closely, as move generation and lookups read them.
std::vector<std::uint32_t> HeadedLayout(const std::vector<std::uint32_t>& edges) {
    std::vector<std::uint32_t> header(edges.size(), 0);  // edge list start -> its header
    std::vector<std::uint32_t> nodes{edges[0] & ~BuiltEndBit, edges[1] & ~BuiltEndBit};
    nodes.reserve(edges.size() * 3 / 2);
    std::vector<std::uint32_t> stack;  // per list being walked: its next edge, 0 when done
    auto place = [&](std::uint32_t list) {
        const auto at = static_cast<std::uint32_t>(nodes.size());
        header[list] = at;
        nodes.push_back(0);
        for (std::uint32_t i = list;; ++i) {
            nodes[at] |= 1u << (edges[i] >> WordGraph::TileShift);
            nodes.push_back(edges[i] & ~BuiltEndBit);
            if (IsLastEdge(edges, i)) break;
        }
        stack.push_back(list);
    };
    for (const std::uint32_t root : {ChildList(edges, 1), ChildList(edges, 0)}) {
        if (root != 0 && header[root] == 0) place(root);
        while (!stack.empty()) {
            const std::uint32_t edge = stack.back();
            if (edge == 0) {
                stack.pop_back();
                continue;
            }
            stack.back() = IsLastEdge(edges, edge) ? 0 : edge + 1;
            const std::uint32_t child = ChildList(edges, edge);
            if (child != 0 && header[child] == 0) place(child);
        }
    }
    // Child indexes from edge lists to headers, list by list.
    auto relink = [&](std::uint32_t& node) {
        const std::uint32_t arc = node & WordGraph::ArcMask;
        node = (node & ~WordGraph::ArcMask) | header[arc];
    };
    relink(nodes[0]);
    relink(nodes[1]);
    for (std::size_t at = 2; at < nodes.size();) {
        const int count = std::popcount(nodes[at]);
        for (int k = 1; k <= count; ++k)
            relink(nodes[at + k]);
        at += 1 + count;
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
    edges[0] = MakeGraphNode(SeparatorTile, false, forwardRoot);

    for (const ReversedPrefix& prefix : ReversedPrefixes(edges, forwardRoot, words)) {
        const int length = Unpack(prefix.reversed, tiles);
        builder.Add(std::span<const Tile>(tiles.data(), length), prefix.isWord,
                    prefix.continuation);
    }
    edges[1] = MakeGraphNode(SeparatorTile, false, builder.Finish());
    return WordGraph(HeadedLayout(edges), std::move(duplicates), true);
}

}  // namespace zelor
