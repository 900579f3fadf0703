// The cross word that a new tile forms across the line of the word being laid,
// checked through the CrossCheckCache and, the first time, the word list.
#pragma once

#include <cstdint>

#include "engine/BoardLine.h"
#include "engine/BoardState.h"
#include "wordlist/WordList.h"

namespace zelor {

enum class CrossOutcome : std::uint8_t { NoCrossWord, Valid, Invalid };

struct CrossWordCheck {
    CrossOutcome outcome = CrossOutcome::NoCrossWord;
    int score = 0;  // when Valid: the cross word's score with the real letter
};

// The run of board letters through the square at `position` of the line, that
// square counted in: its first and last positions (equal when no letter stands
// beside the square on the line).
struct LetterRun {
    int first;
    int last;
};
LetterRun RunThrough(const BoardState& board, BoardLine line, int position);

// The score of the cross word over `run` with a new tile worth `points` on the
// empty square at `position`: the points of the board tiles, plus the new
// tile's with its square's letter premium, times its square's word premium.
int CrossWordScore(const BoardState& board, BoardLine crossLine, LetterRun run, int position,
                   int points);

// The cross word of `letter` on the empty square at `position` of `crossLine`: the
// board letters before and after it on that line. A first check looks the word
// up and records the outcome in the cache (an Invalid letter also counts in the
// square's RejectCount); later checks read the cache.
CrossWordCheck CheckCrossWord(const WordList& words, BoardState& board, BoardLine crossLine,
                              int position, std::uint8_t letter);

}  // namespace zelor
