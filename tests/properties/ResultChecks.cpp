#include "tests/properties/ResultChecks.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace zelor::properties {
namespace {

using PlacementKey = std::tuple<std::string, bool, int, int>;

// Each line is a well-formed results line of a valid placement with its score.
void CheckEachLine(const Grid& grid, const Rack& rack, const Rules& rules,
                   const std::vector<std::string>& lines, std::vector<std::string>& faults,
                   std::set<PlacementKey>& listed) {
    for (const std::string& line : lines) {
        const auto placement = ParseLine(line);
        if (!placement || FormatLine(*placement) != line) {
            faults.push_back("'" + line + "' is not a results line");
            continue;
        }
        int score = -1;
        const std::string fault = FindFault(grid, rack, rules, *placement, score);
        if (!fault.empty()) faults.push_back("'" + line + "' " + fault);
        if (fault.empty() && score != placement->score) {
            faults.push_back("'" + line + "' scores " + std::to_string(score));
        }
        listed.insert(placement->Key());
    }
}

// A placement whose every way of laying its blanks scores above the lowest kept
// line must be listed; every valid one when the list is not full.
void CheckNoneMissing(const std::vector<Placement>& all, const std::set<PlacementKey>& listed,
                      int threshold, std::vector<std::string>& faults) {
    std::map<PlacementKey, Placement> lowest;
    for (const Placement& placement : all) {
        auto [entry, added] = lowest.emplace(placement.Key(), placement);
        if (!added && placement.score < entry->second.score) entry->second = placement;
    }
    for (const auto& [key, placement] : lowest) {
        if (placement.score > threshold && !listed.contains(key)) {
            faults.push_back("missing '" + FormatLine(placement) + "'");
        }
    }
}

// Without blanks each placement has one line: the list is exactly the best lines.
void CheckExactlyBest(const std::vector<Placement>& all, const std::vector<std::string>& lines,
                      int keepCount, std::vector<std::string>& faults) {
    std::vector<std::string> best;
    for (const Placement& placement : all)
        best.push_back(FormatLine(placement));
    std::sort(best.rbegin(), best.rend());
    best.resize(std::min(best.size(), static_cast<std::size_t>(keepCount)));
    const auto [mine, theirs] = std::mismatch(best.begin(), best.end(), lines.begin(), lines.end());
    if (mine != best.end() || theirs != lines.end()) {
        faults.push_back("expected '" + (mine != best.end() ? *mine : "(no more)") + "', listed '" +
                         (theirs != lines.end() ? *theirs : "(no more)") + "'");
    }
}

}  // namespace

std::vector<std::string> CheckResultLines(const Grid& grid, const Rack& rack, const Rules& rules,
                                          const std::vector<std::string>& lines, int keepCount) {
    std::vector<std::string> faults;
    if (static_cast<int>(lines.size()) > keepCount) faults.push_back("more lines than kept");
    if (!std::is_sorted(lines.rbegin(), lines.rend())) faults.push_back("lines out of order");
    std::set<PlacementKey> listed;
    CheckEachLine(grid, rack, rules, lines, faults, listed);
    if (!faults.empty()) return faults;
    const auto all = AllPlacements(grid, rack, rules);
    const bool full = static_cast<int>(lines.size()) >= keepCount;
    CheckNoneMissing(all, listed, full ? ParseLine(lines.back())->score : -1, faults);
    if (rack.blanks == 0) CheckExactlyBest(all, lines, keepCount, faults);
    return faults;
}

}  // namespace zelor::properties
