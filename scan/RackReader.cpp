#include "scan/RackReader.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "scan/GridFinder.h"
#include "scan/TileInk.h"

namespace zelor::scan {

namespace {

constexpr int Around = 4;         // squares looked at above and below the board
constexpr float TileColour = 25;  // Lab distance within which a pixel has a tile's colour

cv::Mat TileColoured(const cv::Mat& lab, const TileLook& look) {
    cv::Mat mask = cv::Mat::zeros(lab.size(), CV_8U);
    std::vector<cv::Vec3f> colours = look.others;
    colours.push_back(look.colour);
    for (const cv::Vec3f& colour : colours)
        mask |= ColourDistances(lab, colour) < TileColour;
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN, cv::Mat::ones(3, 3, CV_8U));
    return mask;
}

// Tile-sized blobs of a strip; a blob as wide as several tiles side by side is cut up.
std::vector<cv::Rect> TileBoxes(const cv::Mat& mask) {
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::vector<cv::Rect> boxes;
    for (const auto& contour : contours) {
        cv::Rect box = cv::boundingRect(contour);
        if (box.height < 0.6 * SquarePixels || box.height > 2.2 * SquarePixels) continue;
        int pieces = std::max(1, static_cast<int>(std::lround(double(box.width) / box.height)));
        int width = box.width / pieces;
        if (width < 0.7 * box.height || width > 1.45 * box.height) continue;
        for (int i = 0; i < pieces; ++i)
            boxes.emplace_back(box.x + i * width, box.y, width, box.height);
    }
    if (boxes.empty()) return boxes;
    // One row: the tiles level with the middle one.
    std::sort(boxes.begin(), boxes.end(), [](auto& a, auto& b) { return a.y < b.y; });
    cv::Rect middle = boxes[boxes.size() / 2];
    std::erase_if(boxes, [&](const cv::Rect& b) {
        return std::abs((b.y + b.height / 2) - (middle.y + middle.height / 2)) >
               middle.height * 0.4;
    });
    std::sort(boxes.begin(), boxes.end(), [](auto& a, auto& b) { return a.x < b.x; });
    return boxes;
}

std::string ReadTiles(const cv::Mat& lab, const std::vector<cv::Rect>& boxes) {
    std::string rack;
    for (const cv::Rect& box : boxes) {
        int side = std::min(box.width, box.height);
        cv::Rect square(box.x + (box.width - side) / 2, box.y + (box.height - side) / 2, side,
                        side);
        TileInk ink = ReadTileInk(lab, square, BackgroundColour(lab, square));
        rack += ink.letter ? ink.guess.letter : '?';
    }
    return rack;
}

}  // namespace

std::string ReadRack(const cv::Mat& picture, const std::array<cv::Point2f, 4>& corners,
                     const TileLook& look) {
    if (!look.found) return {};
    cv::Mat lab = ToLab(StraightenGrid(picture, corners, SquarePixels, Around));
    cv::Mat mask = TileColoured(lab, look);
    int band = Around * SquarePixels, gap = SquarePixels / 8;
    std::string best;
    for (int top : {0, band + 15 * SquarePixels + gap}) {
        cv::Rect strip(0, top, mask.cols, band - gap);
        std::vector<cv::Rect> boxes = TileBoxes(mask(strip));
        for (cv::Rect& box : boxes)
            box.y += top;
        std::string rack = ReadTiles(lab, boxes);
        if (rack.size() > best.size()) best = rack;
    }
    return best;
}

}  // namespace zelor::scan
