#include "wordlist/AnagramIndex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "wordlist/ListSections.h"
#include "wordlist/WordGraph.h"

namespace zelor {
namespace {

constexpr std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Where a signature stands in a filter of `words` 64-bit words (a power of
// two): both its bits lie in one word, so that adding or asking reads memory
// once (the filters are larger than the processor's nearest caches).
struct FilterBits {
    std::size_t word;
    std::uint64_t bits;
};
FilterBits BitsOf(std::uint64_t signature, std::size_t words) {
    const std::uint64_t mixed = Mix(signature);
    return {static_cast<std::size_t>(mixed >> 12) & (words - 1),
            (std::uint64_t{1} << (mixed & 63)) | (std::uint64_t{1} << ((mixed >> 6) & 63))};
}

constexpr std::size_t FilterBitsPerMultiset = 16;
// The filter of multisets less one letter only spares lookups that would find
// nothing: a few more false answers there cost little.
constexpr std::size_t FilterBitsPerSmallerMultiset = 8;

// An empty filter for `count` signatures, `bitsEach` bits for each.
std::vector<std::uint64_t> EmptyFilter(std::size_t count, std::size_t bitsEach) {
    return std::vector<std::uint64_t>(std::bit_ceil(std::max<std::size_t>(bitsEach * count, 64)) /
                                      64);
}

// Fills a filter: the word a signature changes is asked from memory when the
// signature comes and changed a few signatures later, so that the waits for
// memory overlap (a list adds millions of signatures).
class FilterFill {
  public:
    explicit FilterFill(std::vector<std::uint64_t>& filter) : filter_(filter) {}
    void Add(std::uint64_t signature) {
        const FilterBits at = BitsOf(signature, filter_.size());
        Prefetch(&filter_[at.word]);
        FilterBits& slot = waiting_[added_++ % Depth];
        if (added_ > Depth) filter_[slot.word] |= slot.bits;
        slot = at;
    }
    // Changes the words still waiting.
    void Finish() {
        for (std::size_t i = 0; i < std::min(added_, Depth); ++i)
            filter_[waiting_[i].word] |= waiting_[i].bits;
    }

  private:
    static constexpr std::size_t Depth = 16;
    std::vector<std::uint64_t>& filter_;
    std::array<FilterBits, Depth> waiting_{};
    std::size_t added_ = 0;
};

}  // namespace

const std::array<std::uint64_t, 27> AnagramIndex::Weights = [] {
    std::array<std::uint64_t, 27> weights{};
    for (std::size_t t = 0; t < weights.size(); ++t)
        weights[t] = Mix(t);
    return weights;
}();

bool AnagramIndex::InFilter(const std::vector<std::uint64_t>& filter, std::uint64_t signature) {
    const auto [word, bits] = BitsOf(signature, filter.size());
    return (filter[word] & bits) == bits;
}

AnagramIndex AnagramIndex::Build(std::span<const std::uint8_t> data,
                                 std::span<const std::int32_t> sectionEnds) {
    AnagramIndex index;
    const auto sections = ListSections(data, sectionEnds);
    if (!sections) return index;
    std::vector<std::uint64_t> signatures;
    // Each letter of each entry at most yields one smaller multiset.
    std::size_t letters = 0;
    for (const auto& [length, start, end] : *sections)
        letters += static_cast<std::size_t>(end - start) / 2;
    index.lessOne_ = EmptyFilter(letters, FilterBitsPerSmallerMultiset);
    FilterFill lessOne(index.lessOne_);
    for (const auto& [length, start, end] : *sections) {
        index.sectionStart_[length] = start;
        index.sectionEnd_[length] = end;
        const std::uint8_t* previous = nullptr;
        for (std::int32_t at = start; at < end; at += 2 * length) {
            const std::uint8_t* key = data.data() + at;
            if (previous != nullptr) {
                const int order = std::memcmp(previous, key, static_cast<std::size_t>(length));
                if (order > 0) return AnagramIndex{};  // not sorted: no lookups
                if (order == 0) continue;              // same multiset as the entry before
            }
            previous = key;
            std::uint64_t signature = 0;
            for (int i = 0; i < length; ++i) {
                if (!IsLetterCode(key[i])) return AnagramIndex{};
                signature += Weight(LetterIndexOf(key[i]));
            }
            signatures.push_back(signature);
            for (int i = 0; i < length; ++i) {  // each letter once: the key is sorted
                if (i == 0 || key[i] != key[i - 1]) {
                    lessOne.Add(signature - Weight(LetterIndexOf(key[i])));
                }
            }
        }
    }
    lessOne.Finish();
    index.filter_ = EmptyFilter(signatures.size(), FilterBitsPerMultiset);
    FilterFill all(index.filter_);
    for (const std::uint64_t signature : signatures)
        all.Add(signature);
    all.Finish();
    return index;
}

}  // namespace zelor
