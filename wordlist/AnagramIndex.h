// Anagram lookup over the loaded list: the words whose letters are a given
// multiset, plus up to two letters of any kind. The compiled list already
// holds each length's entries sorted by their sorted letters, so the words of
// one multiset stand together and a binary search finds them; a small filter of
// multiset signatures (two bits per multiset, in one 64-bit word of a bit
// array of 16 bits per multiset: small enough to stay in the processor's
// cache) answers first whether such a multiset may exist at all, so that
// trying the letters a blank could stand for costs little. A second filter holds every multiset
// less one of its letters: letters in no such multiset gain no word from one blank, and with two
// blanks only the first letters that pass it get a second one.
#pragma once

#include <array>
#include <cstdint>

#include <span>
#include <vector>
#include "wordlist/GameRules.h"

namespace zelor {

// Number of each letter A..Z, indexed by tile 1..26 (index 0 unused).
using LetterCounts = std::array<std::uint8_t, 27>;

class AnagramIndex {
  public:
    AnagramIndex() = default;
    // The index of a list in the loaded layout. When some section is not in
    // the order of its keys the index stays unusable (lookups find nothing
    // and Usable() is false).
    static AnagramIndex Build(std::span<const std::uint8_t> data,
                              std::span<const std::int32_t> sectionEnds);

    bool Usable() const { return !filter_.empty(); }
    std::size_t MemoryBytes() const {
        return sizeof(std::uint64_t) * (filter_.capacity() + lessOne_.capacity());
    }

    // Calls visit(word) for every entry of the list whose letters are `letters`
    // plus `blanks` (0..2) letters of any kind; `word` points at the entry's
    // word half (letter codes, as many as the multiset holds).
    template <typename Visit>
    void ForEachWord(std::span<const std::uint8_t> data, const LetterCounts& letters, int blanks,
                     Visit&& visit) const;

  private:
    // A multiset's signature is the sum of its letters' weights.
    static std::uint64_t Weight(int tile) { return Weights[static_cast<std::size_t>(tile)]; }
    static const std::array<std::uint64_t, 27> Weights;
    bool MayHold(std::uint64_t signature) const { return InFilter(filter_, signature); }
    // Whether some multiset of the list is this one plus one letter.
    bool MayGrow(std::uint64_t signature) const { return InFilter(lessOne_, signature); }
    static bool InFilter(const std::vector<std::uint64_t>& filter, std::uint64_t signature);
    // Entries of this multiset (sorted codes) in the section of its length.
    template <typename Visit>
    void VisitKey(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                  Visit& visit) const;
    template <typename Visit>
    void VisitCounts(std::span<const std::uint8_t> data, const LetterCounts& counts, int length,
                     Visit& visit) const;

    std::vector<std::uint64_t> filter_;   // bit array: both bits of a held multiset are set
    std::vector<std::uint64_t> lessOne_;  // the same for the multisets less one letter
    std::array<std::int32_t, 16> sectionStart_{};
    std::array<std::int32_t, 16> sectionEnd_{};
};

template <typename Visit>
void AnagramIndex::ForEachWord(std::span<const std::uint8_t> data, const LetterCounts& letters,
                               int blanks, Visit&& visit) const {
    if (!Usable()) return;
    int length = 0;
    std::uint64_t signature = 0;
    for (int t = 1; t <= LetterCount; ++t) {
        length += letters[t];
        signature += letters[t] * Weight(t);
    }
    length += blanks;
    if (length < MinWordLength || length > MaxWordLength) return;
    LetterCounts counts = letters;
    if (blanks == 0) {
        if (MayHold(signature)) VisitCounts(data, counts, length, visit);
        return;
    }
    if (blanks == 1 && !MayGrow(signature)) return;
    for (int x = 1; x <= 26; ++x) {
        ++counts[x];
        if (blanks == 1) {
            if (MayHold(signature + Weight(x))) VisitCounts(data, counts, length, visit);
        } else if (MayGrow(signature + Weight(x))) {
            for (int y = x; y <= 26; ++y) {
                ++counts[y];
                if (MayHold(signature + Weight(x) + Weight(y))) {
                    VisitCounts(data, counts, length, visit);
                }
                --counts[y];
            }
        }
        --counts[x];
    }
}

template <typename Visit>
void AnagramIndex::VisitCounts(std::span<const std::uint8_t> data, const LetterCounts& counts,
                               int length, Visit& visit) const {
    std::array<std::uint8_t, 16> key{};
    int k = 0;
    for (int t = 1; t <= LetterCount; ++t) {
        for (int i = 0; i < counts[t]; ++i)
            key[k++] = CodeOfLetterIndex(t);
    }
    VisitKey(data, std::span<const std::uint8_t>(key.data(), length), visit);
}

template <typename Visit>
void AnagramIndex::VisitKey(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                            Visit& visit) const {
    const int length = static_cast<int>(key.size());
    const std::int32_t start = sectionStart_[length];
    const std::int32_t entrySize = 2 * length;
    std::int32_t low = 0;
    std::int32_t high = (sectionEnd_[length] - start) / entrySize;
    auto compare = [&](std::int32_t entry) {
        const std::uint8_t* at = data.data() + start + entry * entrySize;
        for (int i = 0; i < length; ++i) {
            if (at[i] != key[i]) return at[i] < key[i] ? -1 : 1;
        }
        return 0;
    };
    while (low < high) {  // first entry whose key is not below `key`
        const std::int32_t middle = low + (high - low) / 2;
        if (compare(middle) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    const std::int32_t count = (sectionEnd_[length] - start) / entrySize;
    for (std::int32_t entry = low; entry < count && compare(entry) == 0; ++entry) {
        visit(data.data() + start + entry * entrySize + length);
    }
}

}  // namespace zelor
