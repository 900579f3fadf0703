// The reference searches: plain, complete and kept as they are, so that any
// faster search can be compared with them line for line.
#pragma once

#include "engine/SearchRequest.h"

namespace zelor {

// Every word the rack forms, laid along row H through the centre square.
void EmptyBoardSearch(SearchContext& context, int minLength, int maxLength, int letterCount,
                      int blankCount);

// Every placement of rack letters (no blank) that joins the board letters.
void BoardMoveSearch(SearchContext& context, int letterCount);

// The same with one or two blanks that stand for the letters the board and the
// rack cannot supply.
void BlankMoveSearch(SearchContext& context, int letterCount, int blankCount);

// The search thread object of the blank search. No thread is ever started:
// Execute runs the search on the caller's thread, with the counts that the
// search request stored.
class TMyThread {
  public:
    explicit TMyThread(SearchContext& context) : context_(context) {}
    void Execute();

  private:
    SearchContext& context_;
};

}  // namespace zelor
