// Where the game's board has its premium squares, as the reader compares them with colours:
// the engine's standard layout, each square's kind as a mark.
#pragma once

#include "engine/BoardState.h"
#include "scan/BoardScan.h"

namespace zelor::scan {

// 'T' triple word, 'D' double word, 't' triple letter, 'd' double letter, '.' a plain square.
inline char PremiumMark(int row, int column) {
    constexpr const char* MarkOfKind = ".dtDT";  // in the order of PremiumKind
    return MarkOfKind[static_cast<int>(StandardPremiumLayout[column * BoardSide + row])];
}
inline constexpr const char* PremiumKinds = "TDtd";

}  // namespace zelor::scan
