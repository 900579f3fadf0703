// Finds the rack: a row of tiles of the board's tile colours just above or below the board.
#pragma once

#include <array>
#include <opencv2/core.hpp>
#include <string>

#include "scan/SquareReader.h"

namespace zelor::scan {

// The rack's letters left to right, '?' for a tile without a letter; empty when no row of
// tiles is seen.
std::string ReadRack(const cv::Mat& picture, const std::array<cv::Point2f, 4>& corners,
                     const TileLook& look);

}  // namespace zelor::scan
