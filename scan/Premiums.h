// Where the game's board has its premium squares.
#pragma once

#include "scan/BoardScan.h"

namespace zelor::scan {

// Premiums[row][column]: T triple word, D double word, t triple letter, d double letter,
// '.' a plain square.
inline constexpr const char* Premiums[BoardSide] = {
    "T..d...T...d..T", ".D...t...t...D.", "..D...d.d...D..", "d..D...d...D..d", "....D.....D....",
    ".t...t...t...t.", "..d...d.d...d..", "T..d...D...d..T", "..d...d.d...d..", ".t...t...t...t.",
    "....D.....D....", "d..D...d...D..d", "..D...d.d...D..", ".D...t...t...D.", "T..d...T...d..T",
};
inline constexpr const char* PremiumKinds = "TDtd";

}  // namespace zelor::scan
