#include "engine/SearchDispatch.h"

#include <algorithm>

#include "engine/FastSearch.h"
#include "engine/ReferenceSearch.h"
#include "wordlist/WordGraph.h"

namespace zelor {

// The fast search works on the word graph of the list; a list whose entries the
// graph cannot hold as they are (a key that is not its word's letters sorted)
// is searched by the reference searches, which read such entries as they are.
void RunOneSearch(SearchContext& context) {
    const SearchRequest& request = context.request;
    const WordGraph* graph = context.words.Graph();
    if (request.Engine == SearchEngine::Fast && graph != nullptr && graph->Regular()) {
        RunFastSearch(context, *graph);
        return;
    }
    const int letters = request.RackLetterCount;
    const int blanks = request.RackBlankCount;
    if (context.board.BoardLetterCount() == 0) {
        EmptyBoardSearch(context, MinWordLength, std::max(letters + blanks, MinWordLength), letters,
                         blanks);
    } else if (blanks == 0) {
        BoardMoveSearch(context, letters);
    } else {
        TMyThread(context).Execute();
    }
}

}  // namespace zelor
