// The checks of one search's results list against the rules of ReferenceRules:
// shared by the property test and the search fuzz target.
#pragma once

#include <string>
#include <vector>

#include "tests/properties/ReferenceRules.h"

namespace zelor::properties {

// The faults of a results list (best line first) found on this grid for this
// rack, each naming the line at fault; empty when the list holds. Every line
// must be a well-formed line of a valid placement with its score, in order, at
// most keepCount of them; no placement that belongs among the kept lines may be
// missing; without blanks the list must be exactly the best keepCount lines.
std::vector<std::string> CheckResultLines(const Grid& grid, const Rack& rack, const Rules& rules,
                                          const std::vector<std::string>& lines, int keepCount);

}  // namespace zelor::properties
