// What must hold of the board model after any edit, read through its public
// accessors: every square empty or holding a capital letter, an empty square
// worth nothing, every line summary and the letter count agreeing with the
// squares, and every cross word kept in the cache being what a fresh check of
// the board and the word list finds now.
#pragma once

#include <string>

#include "engine/BoardState.h"
#include "wordlist/WordList.h"

namespace zelor::test {

// The first disagreement of the squares, summaries and count, described; empty
// when there is none.
std::string BoardDisagreement(const BoardState& board);

// The first cache entry that a fresh check contradicts (flag, score, or a
// reject count that is not the number of letters recorded as refused); empty
// when there is none. Only meaningful while `words` is the list the cache was
// filled from.
std::string CacheDisagreement(const WordList& words, const BoardState& board);

}  // namespace zelor::test
