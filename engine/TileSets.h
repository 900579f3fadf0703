// The tiles of a game: how many of each letter and how many blanks the bag of
// the game edition holds that a word list is played with.
#pragma once

#include <array>
#include <optional>

#include "wordlist/WordList.h"

namespace zelor {

// A number of tiles per letter A..Z and of blanks.
struct TileCounts {
    std::array<int, 26> letters{};
    int blanks = 0;

    int Total() const;
    bool operator==(const TileCounts&) const = default;
};

// The tile set of the edition a list is played with: the French set of 102
// tiles for ODS, the English set of 100 for SOWPODS and TWL98, the Italian set
// of 120 for ZINGARELLI (which has no J, K, W, X or Y). Nothing for no list.
std::optional<TileCounts> TileSetOf(WordListIndex list);

}  // namespace zelor
