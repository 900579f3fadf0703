// Checks a found grid against the board's premium squares: a board without grid lines (tiles
// and squares apart, a rack of the same tiles beside it) may be placed whole squares off.
#pragma once

#include <array>
#include <opencv2/core.hpp>

namespace zelor::scan {

// The grid at corners moved by whole squares to where the squares of each premium kind
// share a colour of their own, when such a place is clearly better than where it lies;
// corners unchanged otherwise (a look that marks premium squares by text only).
std::array<cv::Point2f, 4> FitPremiumPattern(const cv::Mat& picture,
                                             std::array<cv::Point2f, 4> corners);

}  // namespace zelor::scan
