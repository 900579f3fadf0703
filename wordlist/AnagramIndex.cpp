#include "wordlist/AnagramIndex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "wordlist/ListSections.h"

namespace zelor {
namespace {

constexpr std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The two bits of a signature in a filter of `bits` bits (a power of two).
std::array<std::size_t, 2> BitsOf(std::uint64_t signature, std::size_t bits) {
    const std::uint64_t mixed = Mix(signature);
    return {static_cast<std::size_t>(mixed) & (bits - 1),
            static_cast<std::size_t>(mixed >> 32) & (bits - 1)};
}

constexpr std::size_t FilterBitsPerMultiset = 16;

}  // namespace

const std::array<std::uint64_t, 27> AnagramIndex::Weights = [] {
    std::array<std::uint64_t, 27> weights{};
    for (std::size_t t = 0; t < weights.size(); ++t)
        weights[t] = Mix(t);
    return weights;
}();

bool AnagramIndex::MayHold(std::uint64_t signature) const {
    const auto [first, second] = BitsOf(signature, filter_.size() * 64);
    return ((filter_[first / 64] >> (first % 64)) & (filter_[second / 64] >> (second % 64)) & 1u) !=
           0;
}

AnagramIndex AnagramIndex::Build(std::span<const std::uint8_t> data,
                                 std::span<const std::int32_t> sectionEnds) {
    AnagramIndex index;
    const auto sections = ListSections(data, sectionEnds);
    if (!sections) return index;
    std::vector<std::uint64_t> signatures;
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
        }
    }
    const std::size_t bits =
        std::bit_ceil(std::max<std::size_t>(FilterBitsPerMultiset * signatures.size(), 64));
    index.filter_.assign(bits / 64, 0);
    for (const std::uint64_t signature : signatures) {
        for (const std::size_t bit : BitsOf(signature, bits)) {
            index.filter_[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }
    return index;
}

}  // namespace zelor
