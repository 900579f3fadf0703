// The hidden sorted list of the best lines of a search: at most KeepCount lines,
// lowest first, ordered by score and then by the rest of the line as text.
#pragma once

#include <string>
#include <vector>

namespace zelor {

struct ResultEntry {
    int score = 0;
    std::string line;
};

// The store's order: score, then the rest of the line (after the score field)
// as text, case-insensitive, space before digits before letters. For scores of
// at most 4 digits this is the plain text order of the whole lines.
bool ResultOrderLess(const ResultEntry& a, const ResultEntry& b);

struct ResultOrder {
    bool operator()(const ResultEntry& a, const ResultEntry& b) const {
        return ResultOrderLess(a, b);
    }
};

class ResultStore {
  public:
    using Entry = ResultEntry;
    // Sorted lowest first; a few dozen lines, so a vector beats a tree.
    using EntrySet = std::vector<Entry>;

    // Empties the store; the admission score goes back to 0.
    void Clear();

    // True when a placement of this score cannot enter: the store is full and the
    // score is below the lowest one kept. Lets a search skip building the line.
    bool WouldReject(int score, int keepCount) const;

    // Keeps the line when it is among the keepCount greatest offered so far; at a
    // tie on the lowest kept score the line that sorts first as text is dropped.
    void OfferResult(int score, std::string line, int keepCount);

    // The kept entries, lowest first.
    const EntrySet& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }

    // The score of the lowest kept line after the latest admission; 0 at the
    // start of a search.
    int AdmissionScore = 0;

  private:
    EntrySet entries_;
};

}  // namespace zelor
