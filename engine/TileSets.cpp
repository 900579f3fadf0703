#include "engine/TileSets.h"

#include <numeric>

namespace zelor {
namespace {

// The tiles of each edition: letters A..Z, then the blanks.
// clang-format off
//                                 A  B  C  D  E  F  G  H  I  J  K  L  M  N  O  P  Q  R  S  T  U  V  W  X  Y  Z
constexpr TileCounts FrenchSet {{{ 9, 2, 2, 3,15, 2, 2, 2, 8, 1, 1, 5, 3, 6, 6, 2, 1, 6, 6, 6, 6, 2, 1, 1, 1, 1}}, 2};
constexpr TileCounts EnglishSet{{{ 9, 2, 2, 4,12, 2, 3, 2, 9, 1, 1, 4, 2, 6, 8, 2, 1, 6, 4, 6, 4, 2, 2, 1, 2, 1}}, 2};
constexpr TileCounts ItalianSet{{{14, 3, 6, 3,11, 3, 2, 2,12, 0, 0, 5, 5, 5,15, 3, 1, 6, 6, 6, 5, 3, 0, 0, 0, 2}}, 2};
// clang-format on

}  // namespace

int TileCounts::Total() const {
    return std::accumulate(letters.begin(), letters.end(), blanks);
}

std::optional<TileCounts> TileSetOf(WordListIndex list) {
    switch (list) {
        case WordListIndex::Ods:
            return FrenchSet;
        case WordListIndex::Sowpods:
        case WordListIndex::Twl98:
            return EnglishSet;
        case WordListIndex::Zingarelli:
            return ItalianSet;
        case WordListIndex::None:
            break;
    }
    return std::nullopt;
}

}  // namespace zelor
