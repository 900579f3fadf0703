// The letter test of the searches: can a word's sorted letters be taken from a
// sorted pool of letters, with at most `blanks` of them supplied by blanks?
#pragma once

#include <cstdint>
#include <span>

namespace zelor {

// Walks the key and the pool together, both ascending: a smaller pool letter is
// passed over, an equal one matches, a greater one leaves the key letter to a
// blank. True when at most `blanks` key letters stay unmatched; `matched` is then
// the number of key letters the pool supplies.
inline bool PoolCoversKey(std::span<const std::uint8_t> key, std::span<const std::uint8_t> pool,
                          int blanks, int& matched) {
    std::size_t i = 0, j = 0;
    int missing = 0;
    matched = 0;
    while (i < key.size() && j < pool.size()) {
        if (pool[j] < key[i]) {
            ++j;
        } else if (pool[j] == key[i]) {
            ++matched;
            ++i;
            ++j;
        } else {
            if (++missing > blanks) return false;
            ++i;
        }
    }
    return matched + blanks >= static_cast<int>(key.size());
}

}  // namespace zelor
