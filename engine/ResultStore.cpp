#include "engine/ResultStore.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "engine/ResultLine.h"

namespace zelor {
namespace {

std::string_view RestOfLine(const ResultEntry& entry, std::size_t scoreWidth) {
    return std::string_view(entry.line).substr(std::min(scoreWidth, entry.line.size()));
}

// Lines hold letters, digits and spaces only: the plain ASCII capital is the
// case-insensitive key, whatever the program's locale.
unsigned char SortKey(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - ('a' - 'A')) : byte;
}

}  // namespace

bool ResultOrderLess(const ResultEntry& a, const ResultEntry& b) {
    if (a.score != b.score) return a.score < b.score;
    // Equal scores have equal score fields.
    const std::size_t scoreWidth = ScoreFieldWidth(a.score);
    const std::string_view restA = RestOfLine(a, scoreWidth);
    const std::string_view restB = RestOfLine(b, scoreWidth);
    // Skip equal bytes quickly; a pair that differs only in case compares equal.
    auto [x, y] = std::mismatch(restA.begin(), restA.end(), restB.begin(), restB.end());
    while (x != restA.end() && y != restB.end()) {
        if (SortKey(*x) != SortKey(*y)) return SortKey(*x) < SortKey(*y);
        std::tie(x, y) = std::mismatch(x + 1, restA.end(), y + 1, restB.end());
    }
    return x == restA.end() && y != restB.end();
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
    // Room for the usual keep counts at once, rather than growing line by line.
    constexpr int UsualKeepCount = 256;
    if (entries_.empty())
        entries_.reserve(static_cast<std::size_t>(std::min(keepCount, UsualKeepCount)));
    Entry entry{score, std::move(line)};
    // After the equal lines already kept.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry, ResultOrderLess);
    if (static_cast<int>(entries_.size()) < keepCount) {
        entries_.insert(at, std::move(entry));
        AdmissionScore = entries_.front().score;
        return;
    }
    // Full: the lowest of the kept lines and the new one leaves (the new one
    // when it sorts first), the lines below the new one move down a place.
    AdmissionScore = std::min(score, entries_.front().score);
    if (at == entries_.begin()) return;
    std::move(entries_.begin() + 1, at, entries_.begin());
    *(at - 1) = std::move(entry);
}

}  // namespace zelor
