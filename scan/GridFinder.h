// Finds the 15 x 15 grid of a board in a picture and straightens it.
#pragma once

#include <array>
#include <opencv2/core.hpp>
#include <optional>

namespace zelor::scan {

struct BoardGrid {
    // The grid's outer corners in the picture: top left, top right, bottom right, bottom left.
    std::array<cv::Point2f, 4> corners;
    double strength = 0;  // how clearly the grid's 16 lines stand out, per axis (the weaker one)
};

// The grid whose lines, 15 equal steps apart in both directions, stand out best among the
// four-sided shapes of the picture and the whole picture; nothing when none stands out.
std::optional<BoardGrid> FindBoardGrid(const cv::Mat& picture);

// The picture seen through the grid: the square of side 15 * cell pixels that maps onto the
// grid's corners, with `border` cells more on each side.
cv::Mat StraightenGrid(const cv::Mat& picture, const std::array<cv::Point2f, 4>& corners, int cell,
                       double border = 0);

}  // namespace zelor::scan
