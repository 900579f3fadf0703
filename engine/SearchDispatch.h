// The choice of the one search that a request runs.
#pragma once

#include "engine/SearchRequest.h"

namespace zelor {

// Runs the search that fits the board and the rack stored in the request: the
// empty-board search when no letter stands on the board, else the board search
// without or with blanks.
void RunOneSearch(SearchContext& context);

}  // namespace zelor
