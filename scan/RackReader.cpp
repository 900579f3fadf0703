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
// A rack away from the board may lie in other light (a photo of a screen): the lightness of
// a pixel counts this much in telling whether it has a tile's colour.
constexpr float RackLightness = 0.5f;
constexpr std::size_t RackTiles = 7;
constexpr std::size_t MostBlanks = 2;
// A tile of a colour of its own beside the rack's tiles (a blank): most of it within this
// distance of its own colour, which stands this far from the row's background.
constexpr float PlainTile = 20;
constexpr float PlainShare = 0.8f;
constexpr double NextTile = 1.6;  // tiles closer than this many widths stand side by side

cv::Mat TileColoured(const cv::Mat& lab, const TileLook& look) {
    cv::Mat mask = cv::Mat::zeros(lab.size(), CV_8U);
    std::vector<cv::Vec3f> colours = look.others;
    colours.push_back(look.colour);
    cv::Mat shaded = lab.mul(cv::Scalar(RackLightness, 1, 1));
    for (const cv::Vec3f& colour : colours)
        mask |= ColourDistances(shaded, colour.mul({RackLightness, 1, 1})) < TileColour;
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN, cv::Mat::ones(3, 3, CV_8U));
    return mask;
}

// Tile-sized blobs of a strip, row by row, each row left to right; a blob as wide as
// several tiles side by side is cut up.
std::vector<std::vector<cv::Rect>> TileRows(const cv::Mat& mask) {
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
    // A row: the tiles level with its first one, from the top down.
    std::sort(boxes.begin(), boxes.end(), [](auto& a, auto& b) { return a.y < b.y; });
    std::vector<std::vector<cv::Rect>> rows;
    for (const cv::Rect& box : boxes) {
        auto middle = [](const cv::Rect& b) { return b.y + b.height / 2; };
        if (rows.empty() ||
            std::abs(middle(box) - middle(rows.back().front())) > rows.back().front().height * 0.4)
            rows.emplace_back();
        rows.back().push_back(box);
    }
    for (auto& row : rows)
        std::sort(row.begin(), row.end(), [](auto& a, auto& b) { return a.x < b.x; });
    return rows;
}

// How much of box is one plain colour of its own, apart from the row's background: a blank
// drawn in another colour, which shows no letter on a rack. 0 when box is not in lab.
float PlainShareAt(const cv::Mat& lab, const cv::Rect& box, cv::Vec3f background) {
    if ((box & cv::Rect(0, 0, lab.cols, lab.rows)) != box) return 0;
    cv::Mat tile = lab(box);
    cv::Mat all = cv::Mat::ones(tile.size(), CV_8U);
    cv::Vec3f colour = MedianColour(tile, all);
    if (ColourDistance(colour, background) < TileColour) return 0;
    cv::Mat near = ColourDistances(tile, colour) < PlainTile;
    return float(cv::countNonZero(near)) / float(box.area());
}

// The step from one rack tile to the next: the usual one between the tiles found, or with a
// single tile, the one that puts a plain tile best beside it.
int TileStep(const cv::Mat& lab, const std::vector<cv::Rect>& boxes, cv::Vec3f background) {
    std::vector<int> steps;
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        int step = boxes[i].x - boxes[i - 1].x;
        if (step < NextTile * boxes[i - 1].width) steps.push_back(step);
    }
    if (!steps.empty()) {
        std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
        return steps[steps.size() / 2];
    }
    const cv::Rect& tile = boxes.front();
    int best = 0;
    float bestShare = 0;
    for (int step = tile.width; step < NextTile * tile.width; ++step)
        for (int direction : {-1, 1}) {
            cv::Rect box = tile + cv::Point(direction * step, 0);
            float share = PlainShareAt(lab, box, background);
            if (share > bestShare) best = step, bestShare = share;
        }
    return best;
}

// The rack's tiles of other colours, found by the step between the tiles of the board's
// colours: in a gap one step wide between two tiles, or steps beyond either end.
void AddPlainTiles(const cv::Mat& lab, std::vector<cv::Rect>& boxes) {
    if (boxes.empty()) return;
    cv::Mat background = cv::Mat::zeros(lab.size(), CV_8U);
    int top = boxes.front().y, bottom = boxes.front().br().y;
    background(cv::Rect(0, top, lab.cols, bottom - top)) = 255;
    for (const cv::Rect& box : boxes)
        background(box) = 0;
    cv::Vec3f backgroundColour = MedianColour(lab, background);
    int step = TileStep(lab, boxes, backgroundColour);
    if (step <= 0) return;
    std::vector<cv::Rect> found;
    auto tryAt = [&](cv::Rect box) {
        if (found.size() >= MostBlanks || boxes.size() + found.size() >= RackTiles ||
            PlainShareAt(lab, box, backgroundColour) < PlainShare)
            return false;
        found.push_back(box);
        return true;
    };
    for (std::size_t i = 1; i < boxes.size(); ++i)
        for (int x = boxes[i - 1].x + step; x + step / 2 < boxes[i].x; x += step)
            tryAt({x, boxes[i].y, boxes[i].width, boxes[i].height});
    for (int direction : {-1, 1}) {
        cv::Rect box = direction < 0 ? boxes.front() : boxes.back();
        do
            box.x += direction * step;
        while (tryAt(box));
    }
    boxes.insert(boxes.end(), found.begin(), found.end());
    std::sort(boxes.begin(), boxes.end(), [](auto& a, auto& b) { return a.x < b.x; });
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

// A rack holds one to seven tiles, at most two of them blanks.
bool LikeARack(const std::string& rack) {
    return !rack.empty() && rack.size() <= RackTiles &&
           std::count(rack.begin(), rack.end(), '?') <= std::ptrdiff_t(MostBlanks);
}

std::ptrdiff_t Letters(const std::string& rack) {
    return std::ranges::count_if(rack, [](char c) { return c != '?'; });
}

}  // namespace

std::string ReadRack(const cv::Mat& picture, const std::array<cv::Point2f, 4>& corners,
                     const TileLook& look) {
    if (!look.found) return {};
    cv::Mat lab = ToLab(StraightenGrid(picture, corners, SquarePixels, Around));
    cv::Mat mask = TileColoured(lab, look);
    int band = Around * SquarePixels, gap = SquarePixels / 8;
    // Of the rows of tiles above and below the board, the one that reads as a rack with the
    // most letters.
    std::string best;
    for (int top : {0, band + 15 * SquarePixels + gap}) {
        cv::Rect strip(0, top, mask.cols, band - gap);
        for (std::vector<cv::Rect>& boxes : TileRows(mask(strip))) {
            AddPlainTiles(lab(strip), boxes);
            for (cv::Rect& box : boxes)
                box.y += top;
            std::string rack = ReadTiles(lab, boxes);
            if (LikeARack(rack) &&
                std::pair(Letters(rack), rack.size()) > std::pair(Letters(best), best.size()))
                best = rack;
        }
    }
    return best;
}

}  // namespace zelor::scan
