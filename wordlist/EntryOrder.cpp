#include "wordlist/EntryOrder.h"

#include <algorithm>
#include <bit>
#include <cstring>

// Why the order below is the exchange sort's order.
//
// 1. One pass p swaps the holder of p with each later entry strictly smaller
//    than the current holder. The entries involved sit at the positions of the
//    strict running minima p < q1 < ... < qk and rotate one step along them:
//    qk's entry (the first occurrence of the smallest key) goes to p, p's to q1,
//    q1's to q2, and so on. Every other entry stays put.
// 2. Fix a key K. Entries with larger keys never change the relative order of
//    the entries with keys <= K: the running minima of a pass are first some
//    larger keys, then the first entry <= K at or after p, then smaller and
//    smaller ones; restricted to the entries <= K this is exactly one pass of the
//    same sort over that subsequence. So the final order of the K entries is the
//    one the sort leaves on the subsequence of entries with keys <= K, in which
//    K is the largest key.
// 3. On that subsequence, a pass at p moves a K entry only when p holds one: it
//    goes to the first smaller entry after p, past the K entries between them.
//    The K entries from p onwards form a run; each pass takes the run's first
//    entry to its end and joins the next run of K entries. In the original
//    order this is a queue: from the first K entry on, a K entry joins the back
//    of the queue, and each smaller entry turns the queue by one (front to back).
//    The queue at the end is the final order of the K entries.
// 4. The queue is kept as a ring with a moving front: a turn moves the front,
//    joining the back inserts just before the front. The ring's insertions are
//    placed afterwards from the last to the first, each into the free slot of
//    its rank (Fenwick tree), which makes the whole O(m log m).

namespace zelor {

namespace {

// Counts per slot, with prefix sums and the search for the slot of a given rank.
class FenwickTree {
  public:
    explicit FenwickTree(std::size_t size) : tree_(size + 1, 0) {}

    void Add(std::size_t slot, int amount) {
        for (std::size_t i = slot + 1; i < tree_.size(); i += i & (~i + 1))
            tree_[i] += amount;
    }

    // Sum of the counts of slots 0 .. slot - 1.
    std::int64_t SumBelow(std::size_t slot) const {
        std::int64_t sum = 0;
        for (std::size_t i = slot; i > 0; i -= i & (~i + 1))
            sum += tree_[i];
        return sum;
    }

    // The slot s where the sum of slots 0..s first exceeds rank (counts 0 or 1).
    std::size_t SlotOfRank(std::int64_t rank) const {
        std::size_t position = 0;
        for (std::size_t step = std::bit_floor(tree_.size()); step > 0; step /= 2) {
            if (position + step < tree_.size() && tree_[position + step] <= rank) {
                position += step;
                rank -= tree_[position];
            }
        }
        return position;
    }

  private:
    std::vector<std::int64_t> tree_;
};

// The entries of one key, in original order, with the number of smaller
// entries before each and in the whole section.
struct KeyGroup {
    std::span<const std::uint32_t> members;
    const std::vector<std::int64_t>* smallerBefore;
    std::int64_t smallerInAll;
};

// Step 3 and 4 above: the final order of one group's members.
void AppendGroupOrder(const KeyGroup& group, std::vector<std::uint32_t>& order) {
    const std::size_t g = group.members.size();
    const auto& smallerBefore = *group.smallerBefore;
    std::vector<std::size_t> insertAt(g);
    std::size_t front = 0;
    for (std::size_t j = 0; j < g; ++j) {
        if (j > 0) {
            const std::int64_t turns =
                smallerBefore[group.members[j]] - smallerBefore[group.members[j - 1]];
            front = static_cast<std::size_t>((front + turns) % static_cast<std::int64_t>(j));
        }
        insertAt[j] = front;
        front = (front + 1) % (j + 1);
    }
    const std::int64_t lastTurns = group.smallerInAll - smallerBefore[group.members[g - 1]];
    front = static_cast<std::size_t>((front + lastTurns) % static_cast<std::int64_t>(g));

    std::vector<std::uint32_t> ring(g);
    FenwickTree free(g);
    for (std::size_t slot = 0; slot < g; ++slot)
        free.Add(slot, 1);
    for (std::size_t j = g; j-- > 0;) {
        const std::size_t slot = free.SlotOfRank(static_cast<std::int64_t>(insertAt[j]));
        ring[slot] = group.members[j];
        free.Add(slot, -1);
    }
    order.insert(order.end(), ring.begin() + static_cast<std::ptrdiff_t>(front), ring.end());
    order.insert(order.end(), ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(front));
}

}  // namespace

std::vector<std::uint32_t> ExchangeSortOrder(std::span<const std::uint8_t> entries,
                                             std::size_t entryBytes, std::size_t keyBytes) {
    const std::size_t m = entryBytes == 0 ? 0 : entries.size() / entryBytes;
    const auto key = [&](std::uint32_t e) { return entries.data() + e * entryBytes; };
    const auto less = [&](std::uint32_t a, std::uint32_t b) {
        return std::memcmp(key(a), key(b), keyBytes) < 0;
    };

    // Entries by key; within a key in original order.
    std::vector<std::uint32_t> byKey(m);
    for (std::uint32_t e = 0; e < m; ++e)
        byKey[e] = e;
    std::stable_sort(byKey.begin(), byKey.end(), less);
    std::vector<std::uint32_t> rank(m);
    std::vector<std::size_t> groupStart;
    for (std::size_t i = 0; i < m; ++i) {
        if (i == 0 || less(byKey[i - 1], byKey[i])) groupStart.push_back(i);
        rank[byKey[i]] = static_cast<std::uint32_t>(groupStart.size() - 1);
    }
    groupStart.push_back(m);

    // For each entry, the number of entries with a smaller key before it.
    std::vector<std::int64_t> smallerBefore(m);
    FenwickTree seen(groupStart.size());
    for (std::uint32_t e = 0; e < m; ++e) {
        smallerBefore[e] = seen.SumBelow(rank[e]);
        seen.Add(rank[e], 1);
    }

    std::vector<std::uint32_t> order;
    order.reserve(m);
    for (std::size_t r = 0; r + 1 < groupStart.size(); ++r) {
        const std::span<const std::uint32_t> members(byKey.data() + groupStart[r],
                                                     groupStart[r + 1] - groupStart[r]);
        AppendGroupOrder({members, &smallerBefore, static_cast<std::int64_t>(groupStart[r])},
                         order);
    }
    return order;
}

void ApplyOrder(std::span<std::uint8_t> entries, std::size_t entryBytes,
                const std::vector<std::uint32_t>& order) {
    std::vector<bool> placed(order.size(), false);
    std::vector<std::uint8_t> held(entryBytes);
    const auto at = [&](std::size_t i) { return entries.data() + i * entryBytes; };
    // Follow each cycle of the permutation, holding its first entry aside.
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start]) continue;
        std::memcpy(held.data(), at(start), entryBytes);
        std::size_t i = start;
        while (order[i] != start) {
            std::memcpy(at(i), at(order[i]), entryBytes);
            placed[i] = true;
            i = order[i];
        }
        std::memcpy(at(i), held.data(), entryBytes);
        placed[i] = true;
    }
}

}  // namespace zelor
