#include "engine/ResultStore.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace zelor {
namespace {

// Width of the score field: 4, or the number of digits of a longer score.
std::size_t ScoreFieldWidth(int score) {
    std::size_t digits = 1;
    for (; score >= 10; score /= 10)
        ++digits;
    return std::max<std::size_t>(digits, 4);
}

std::string_view RestOfLine(const ResultEntry& entry) {
    return std::string_view(entry.line)
        .substr(std::min(ScoreFieldWidth(entry.score), entry.line.size()));
}

unsigned char SortKey(char c) {
    return static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace

bool ResultOrderLess(const ResultEntry& a, const ResultEntry& b) {
    if (a.score != b.score) return a.score < b.score;
    const std::string_view restA = RestOfLine(a);
    const std::string_view restB = RestOfLine(b);
    return std::lexicographical_compare(restA.begin(), restA.end(), restB.begin(), restB.end(),
                                        [](char x, char y) { return SortKey(x) < SortKey(y); });
}

void ResultStore::Clear() {
    entries_.clear();
    AdmissionScore = 0;
}

bool ResultStore::WouldReject(int score, int keepCount) const {
    return score < AdmissionScore && static_cast<int>(entries_.size()) >= keepCount;
}

void ResultStore::OfferResult(int score, std::string line, int keepCount) {
    if (WouldReject(score, keepCount)) return;
    entries_.insert(Entry{score, std::move(line)});
    AdmissionScore = entries_.begin()->score;
    if (static_cast<int>(entries_.size()) > keepCount) entries_.erase(entries_.begin());
}

}  // namespace zelor
