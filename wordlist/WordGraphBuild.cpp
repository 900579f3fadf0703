// WordGraph::Build: reads the words of the list, builds the forward graph from
// them in alphabetical order, then the two-way graph from every prefix of every
// word read backwards, whose separator edge leads into the forward graph at
// that prefix (what may follow a prefix is exactly what the forward graph
// holds after it).
#include <algorithm>

#include "wordlist/GraphBuilder.h"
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
    if (sectionEnds.size() < 14) return data.empty();
    std::int64_t start = 0;
    for (int length = 2; length <= 15; ++length) {
        const std::int64_t end = sectionEnds[length - 2];
        const std::int64_t entrySize = 2 * length;
        if (end < start || end > static_cast<std::int64_t>(data.size()) ||
            (end - start) % entrySize != 0) {
            return false;
        }
        TileWord word{};
        for (std::int64_t at = start; at < end; at += entrySize) {
            if (!ReadEntry(data.data() + at, length, word)) return false;
            words.push_back(Pack(std::span<const Tile>(word.data(), length)));
        }
        start = end;
    }
    if (start != static_cast<std::int64_t>(data.size())) return false;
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

// A prefix of some word, read backwards, with what its forward node says.
struct ReversedPrefix {
    PackedTiles reversed;
    std::uint32_t continuation = 0;  // forward list after the prefix, 0 if none
    bool isWord = false;
};

std::vector<ReversedPrefix> ReversedPrefixes(const std::vector<std::uint32_t>& nodes,
                                             std::uint32_t forwardRoot,
                                             const std::vector<PackedTiles>& words) {
    const WordGraph view(nodes, {}, true);  // read-only look at the forward part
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
            const std::uint32_t node = view.Seek(list, word[i]);
            list = view.Arc(node);
            if (i < common) continue;  // prefix already met in an earlier word
            TileWord reversed{};
            std::reverse_copy(word.begin(), word.begin() + i + 1, reversed.begin());
            prefixes.push_back(ReversedPrefix{Pack(std::span<const Tile>(reversed.data(), i + 1)),
                                              list, view.Accepts(node)});
        }
        previous = word;
        previousLength = length;
    }
    std::sort(
        prefixes.begin(), prefixes.end(),
        [](const ReversedPrefix& a, const ReversedPrefix& b) { return a.reversed < b.reversed; });
    return prefixes;
}

}  // namespace

WordGraph WordGraph::Build(std::span<const std::uint8_t> data,
                           std::span<const std::int32_t> sectionEnds) {
    std::vector<PackedTiles> words;
    if (!CollectWords(data, sectionEnds, words)) {
        const std::uint32_t noChildren = MakeGraphNode(SeparatorTile, false, true, 0);
        return WordGraph({noChildren, noChildren}, {}, false);
    }
    std::vector<Duplicate> duplicates = SplitDuplicates(words);

    std::vector<std::uint32_t> nodes{0, 0};  // the two root pointers, set below
    GraphBuilder builder(nodes);
    TileWord tiles{};
    for (const PackedTiles& packed : words) {
        const int length = Unpack(packed, tiles);
        builder.Add(std::span<const Tile>(tiles.data(), length), true, 0);
    }
    const std::uint32_t forwardRoot = builder.Finish();
    nodes[0] = MakeGraphNode(SeparatorTile, false, true, forwardRoot);

    for (const ReversedPrefix& prefix : ReversedPrefixes(nodes, forwardRoot, words)) {
        const int length = Unpack(prefix.reversed, tiles);
        builder.Add(std::span<const Tile>(tiles.data(), length), prefix.isWord,
                    prefix.continuation);
    }
    nodes[1] = MakeGraphNode(SeparatorTile, false, true, builder.Finish());
    nodes.shrink_to_fit();
    return WordGraph(std::move(nodes), std::move(duplicates), true);
}

}  // namespace zelor
