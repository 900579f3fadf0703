#include "engine/SearchDispatch.h"

#include <algorithm>

#include "engine/ReferenceSearch.h"

namespace zelor {

// Only the reference searches exist so far: every request runs them.
bool EngineAvailable(SearchEngine engine) {
    return engine == SearchEngine::Reference;
}

void RunOneSearch(SearchContext& context) {
    const SearchRequest& request = context.request;
    const int letters = request.RackLetterCount;
    const int blanks = request.RackBlankCount;
    if (context.board.BoardLetterCount == 0) {
        EmptyBoardSearch(context, 2, std::max(letters + blanks, 2), letters, blanks);
    } else if (blanks == 0) {
        BoardMoveSearch(context, letters);
    } else {
        TMyThread(context).Execute();
    }
}

}  // namespace zelor
