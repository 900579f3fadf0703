#include "wordlist/EntryOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "CompiledFile.h"

namespace zelor {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::LiteralExchangeSort;

Bytes FastExchangeSort(Bytes entries, std::size_t entryBytes, std::size_t keyBytes) {
    ApplyOrder(entries, entryBytes, ExchangeSortOrder(entries, entryBytes, keyBytes));
    return entries;
}

// Entries of a key of keyBytes letters drawn from the first `letters` capitals,
// followed by a 2-byte serial number that makes every entry tell apart.
Bytes RandomEntries(std::mt19937& random, std::size_t m, std::size_t keyBytes, int letters) {
    std::uniform_int_distribution<int> letter(0, letters - 1);
    Bytes entries;
    for (std::size_t e = 0; e < m; ++e) {
        for (std::size_t k = 0; k < keyBytes; ++k)
            entries.push_back(static_cast<std::uint8_t>('A' + letter(random)));
        entries.push_back(static_cast<std::uint8_t>(e >> 8));
        entries.push_back(static_cast<std::uint8_t>(e));
    }
    return entries;
}

// Sorts the entries' keys (keeping each serial with its key), ascending or descending.
Bytes PresortedKeys(Bytes entries, std::size_t entryBytes, std::size_t keyBytes, bool descending) {
    std::vector<Bytes> split;
    for (std::size_t i = 0; i < entries.size(); i += entryBytes) {
        split.emplace_back(entries.begin() + i, entries.begin() + i + entryBytes);
    }
    std::stable_sort(split.begin(), split.end(), [&](const Bytes& a, const Bytes& b) {
        const int c = std::memcmp(a.data(), b.data(), keyBytes);
        return descending ? c > 0 : c < 0;
    });
    Bytes joined;
    for (const Bytes& entry : split)
        joined.insert(joined.end(), entry.begin(), entry.end());
    return joined;
}

TEST(EntryOrder, SameOrderAsTheLiteralExchangeSort) {
    std::mt19937 random(20240611);
    const std::size_t sizes[] = {0, 1, 2, 3, 4, 7, 16, 61, 250, 1500};
    const int alphabets[] = {1, 2, 3, 26};
    for (const std::size_t m : sizes) {
        for (const std::size_t keyBytes : {1, 2, 3}) {
            for (const int letters : alphabets) {
                const std::size_t entryBytes = keyBytes + 2;
                const Bytes entries = RandomEntries(random, m, keyBytes, letters);
                const Bytes inputs[] = {entries,
                                        PresortedKeys(entries, entryBytes, keyBytes, false),
                                        PresortedKeys(entries, entryBytes, keyBytes, true)};
                for (std::size_t kind = 0; kind < 3; ++kind) {
                    ASSERT_EQ(FastExchangeSort(inputs[kind], entryBytes, keyBytes),
                              LiteralExchangeSort(inputs[kind], entryBytes, keyBytes))
                        << "m " << m << " key " << keyBytes << " letters " << letters
                        << (kind == 0   ? " random"
                            : kind == 1 ? " sorted"
                                        : " reverse-sorted");
                }
            }
        }
    }
}

TEST(EntryOrder, ManySmallRandomCases) {
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        const std::size_t m = random() % 12;
        const int letters = 1 + static_cast<int>(random() % 3);
        const Bytes entries = RandomEntries(random, m, 2, letters);
        ASSERT_EQ(FastExchangeSort(entries, 4, 2), LiteralExchangeSort(entries, 4, 2))
            << "round " << round;
    }
}

}  // namespace
}  // namespace zelor
