// Reads the 225 squares of a straightened board: which hold tiles, which letters, which
// tiles are blanks.
#pragma once

#include <opencv2/core.hpp>
#include <vector>

#include "scan/BoardScan.h"

namespace zelor::scan {

inline constexpr int SquarePixels = 48;  // side of a square in the straightened board

// How this board draws its tiles, for finding the rack beside it.
struct TileLook {
    bool found = false;
    cv::Vec3f colour;               // an ordinary tile's colour (Lab)
    std::vector<cv::Vec3f> others;  // colours of tiles drawn differently (blanks)
};

// lab: the board straightened to 15 x 15 squares of SquarePixels, in CIE Lab, 32-bit float.
// Fills squares, confidence and unsure of reading.
TileLook ReadSquares(const cv::Mat& lab, BoardReading& reading);

}  // namespace zelor::scan
