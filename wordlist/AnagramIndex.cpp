#include "wordlist/AnagramIndex.h"

#include <algorithm>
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

// A signature never 0, so that 0 marks a free slot.
std::uint64_t Stored(std::uint64_t signature) {
    return signature | 1;
}

std::size_t SlotOf(std::uint64_t signature, std::size_t mask) {
    return static_cast<std::size_t>(Mix(signature)) & mask;
}

}  // namespace

std::uint64_t AnagramIndex::Weight(int tile) {
    return Mix(static_cast<std::uint64_t>(tile));
}

bool AnagramIndex::MayHold(std::uint64_t signature) const {
    const std::size_t mask = table_.size() - 1;
    const std::uint64_t stored = Stored(signature);
    for (std::size_t slot = SlotOf(signature, mask);; slot = (slot + 1) & mask) {
        if (table_[slot] == stored) return true;
        if (table_[slot] == 0) return false;
    }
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
                if (key[i] < 65 || key[i] > 90) return AnagramIndex{};
                signature += Weight(key[i] - 64);
            }
            signatures.push_back(signature);
        }
    }
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(2 * signatures.size(), 16));
    index.table_.assign(size, 0);
    const std::size_t mask = size - 1;
    for (const std::uint64_t signature : signatures) {
        std::size_t slot = SlotOf(signature, mask);
        while (index.table_[slot] != 0 && index.table_[slot] != Stored(signature)) {
            slot = (slot + 1) & mask;
        }
        index.table_[slot] = Stored(signature);
    }
    return index;
}

}  // namespace zelor
