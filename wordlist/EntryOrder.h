// The order in which the compiler's exchange sort leaves the entries of one
// section, computed without the quadratic sort.
//
// The exchange sort: for each position p from the first, compare the entry at p
// with every later entry q in turn and swap the two when the key at q is
// strictly smaller. Keys end in ascending order; what needs care is the order
// of entries with equal keys (anagrams, duplicates), which the sort shuffles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zelor {

// order[i] is the original index of the entry that the exchange sort leaves at
// position i. The entries are entryBytes each, back to back; the key is the
// first keyBytes bytes of an entry, compared byte by byte. O(m log m) for m entries.
std::vector<std::uint32_t> ExchangeSortOrder(std::span<const std::uint8_t> entries,
                                             std::size_t entryBytes, std::size_t keyBytes);

// Rearranges the entries in place so that position i holds the entry that was
// at order[i] (order must be a permutation of 0..m-1).
void ApplyOrder(std::span<std::uint8_t> entries, std::size_t entryBytes,
                const std::vector<std::uint32_t>& order);

}  // namespace zelor
