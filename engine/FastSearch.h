// The fast search: the same lines as the reference searches, found with the
// word graph of the loaded list instead of scanning the list for every window.
#pragma once

#include "engine/SearchRequest.h"
#include "wordlist/WordGraph.h"

namespace zelor {

// Runs the search of the request (empty board, or board with or without blanks)
// and offers its placements to the request's store, with the same progress,
// waiting caption, best score and stop button as the reference searches (the
// progress moves once per line, which is all a search this fast needs).
// The graph must be the regular graph of context.words.
void RunFastSearch(SearchContext& context, const WordGraph& graph);

}  // namespace zelor
