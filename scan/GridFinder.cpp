#include "scan/GridFinder.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace zelor::scan {

namespace {

using Quad = std::array<cv::Point2f, 4>;

constexpr int Lines = 16;          // a 15-square grid has 16 lines per direction
constexpr int WorkSide = 1000;     // the picture is searched at this size at most
constexpr int ProbeCell = 26;      // a candidate is straightened to about this many pixels a square
constexpr double ProbeBorder = 2;  // and two squares more on each side
constexpr std::size_t Replaced = 4;
constexpr int MaxRounds = 4;
constexpr double LineCap = 4;
constexpr int FineCell = 40;  // the grid is then placed again at this size
constexpr double MinStrength = 0.8;
constexpr int MaxCandidates = 40;
constexpr std::size_t MaxPieces = 6;  // the largest outlines are also tried two by two
constexpr double MinBoardSide = 100;  // pixels of the searched picture
constexpr int FrameWidth = 4;         // pixels of frame on a side of the picture
constexpr double VariedSide = 30;     // colour deviation along a side that cuts through things

// Top left, top right, bottom right, bottom left.
Quad OrderCorners(const std::vector<cv::Point2f>& points) {
    Quad quad;
    auto by = [&](auto key) {
        return *std::min_element(points.begin(), points.end(),
                                 [&](auto a, auto b) { return key(a) < key(b); });
    };
    quad[0] = by([](cv::Point2f p) { return p.x + p.y; });
    quad[1] = by([](cv::Point2f p) { return p.y - p.x; });
    quad[2] = by([](cv::Point2f p) { return -(p.x + p.y); });
    quad[3] = by([](cv::Point2f p) { return p.x - p.y; });
    return quad;
}

double LongestSide(const Quad& quad) {
    double longest = 0;
    for (int i = 0; i < 4; ++i)
        longest = std::max(longest, cv::norm(quad[i] - quad[(i + 1) % 4]));
    return longest;
}

// A board seen from the front or a little aslant: sides of similar lengths, large enough to
// hold readable squares.
bool Squarish(const Quad& quad) {
    double shortest = 1e9, longest = 0;
    for (int i = 0; i < 4; ++i) {
        double side = cv::norm(quad[i] - quad[(i + 1) % 4]);
        shortest = std::min(shortest, side), longest = std::max(longest, side);
    }
    return shortest >= MinBoardSide && longest <= 1.35 * shortest;
}

// The corners of a convex outline: its own when it has four sides, else those of the
// rectangle around it when it nearly fills that.
std::optional<Quad> QuadOf(const std::vector<cv::Point>& hull) {
    std::vector<cv::Point> poly;
    cv::approxPolyDP(hull, poly, 0.02 * cv::arcLength(hull, true), true);
    if (poly.size() == 4 && cv::isContourConvex(poly))
        return OrderCorners(std::vector<cv::Point2f>(poly.begin(), poly.end()));
    cv::RotatedRect box = cv::minAreaRect(hull);
    if (cv::contourArea(hull) < 0.85 * box.size.area()) return std::nullopt;
    std::vector<cv::Point2f> points(4);
    box.points(points.data());
    return OrderCorners(points);
}

// The four-sided outlines among the picture's edges that are large enough to be a board.
std::vector<Quad> CandidateQuads(const cv::Mat& picture) {
    std::vector<cv::Mat> channels;
    cv::split(picture, channels);
    cv::Mat edges = cv::Mat::zeros(picture.size(), CV_8U);
    for (const cv::Mat& channel : channels) {
        cv::Mat channelEdges;
        cv::Canny(channel, channelEdges, 30, 90);
        edges |= channelEdges;
    }
    cv::dilate(edges, edges, cv::Mat::ones(3, 3, CV_8U));
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(edges, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    double minArea = std::pow(std::min(picture.cols, picture.rows) * 0.12, 2);
    std::vector<std::vector<cv::Point>> hulls;
    for (const auto& outline : contours) {
        // The hull closes an outline that the edges left open.
        hulls.emplace_back();
        cv::convexHull(outline, hulls.back());
        if (cv::contourArea(hulls.back()) < minArea) hulls.pop_back();
    }
    std::sort(hulls.begin(), hulls.end(),
              [](auto& a, auto& b) { return cv::contourArea(a) > cv::contourArea(b); });
    // A board without a frame, on a background as dark as its tiles, loses its outline where
    // tiles touch its edge: a row or column of tiles across it splits it into two outlines.
    std::size_t pieces = std::min(hulls.size(), MaxPieces);
    for (std::size_t i = 0; i < pieces; ++i)
        for (std::size_t j = i + 1; j < pieces; ++j) {
            std::vector<cv::Point> both = hulls[i];
            both.insert(both.end(), hulls[j].begin(), hulls[j].end());
            hulls.emplace_back();
            cv::convexHull(both, hulls.back());
        }
    std::vector<std::pair<double, Quad>> found;
    for (const auto& hull : hulls)
        if (std::optional<Quad> quad = QuadOf(hull))
            found.emplace_back(cv::contourArea(hull), *quad);
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<Quad> quads;
    for (const auto& entry : found) {
        const Quad& quad = entry.second;
        bool seen = std::any_of(quads.begin(), quads.end(), [&](const Quad& other) {
            for (int i = 0; i < 4; ++i)
                if (cv::norm(quad[i] - other[i]) > 0.02 * LongestSide(quad)) return false;
            return true;
        });
        if (!seen) quads.push_back(quad);
        if (quads.size() == MaxCandidates) break;
    }
    float w = static_cast<float>(picture.cols), h = static_cast<float>(picture.rows);
    quads.push_back(Quad{{{0, 0}, {w, 0}, {w, h}, {0, h}}});
    return quads;
}

// Edge strength across the straightened picture, per column (axis 0) or per row (axis 1),
// divided by its mean.
std::vector<float> EdgeProfile(const cv::Mat& straight, int axis) {
    cv::Mat gradient;
    cv::Sobel(straight, gradient, CV_32F, axis == 0 ? 1 : 0, axis == 0 ? 0 : 1);
    gradient = cv::abs(gradient);
    gradient = gradient.reshape(1, static_cast<int>(gradient.total()));
    cv::Mat strongest;
    cv::reduce(gradient, strongest, 1, cv::REDUCE_MAX);
    strongest = strongest.reshape(1, straight.rows);
    cv::Mat profile;
    cv::reduce(strongest, profile, axis == 0 ? 0 : 1, cv::REDUCE_AVG);
    profile = profile.reshape(1, 1);
    cv::GaussianBlur(profile, profile, cv::Size(0, 0), 1.0, 0);
    // Each line counts at most a few times the mean: 16 lines make a grid, not two strong edges.
    double mean = cv::mean(profile)[0];
    if (mean > 0) profile /= mean;
    cv::min(profile, LineCap, profile);
    return std::vector<float>(profile.begin<float>(), profile.end<float>());
}

struct Comb {
    double offset = 0;
    double step = 0;
    double strength = -1;
};

// The 16 evenly spaced lines that stand out most from the lines half a step beside them.
// A line one step beyond either end counts against them: the grid stops at the board's
// edge, and without that a grid one square off, missing one line, would score nearly as well.
Comb BestComb(const std::vector<float>& profile, double minStep, double maxStep) {
    Comb best;
    double last = static_cast<double>(profile.size()) - 1;
    auto at = [&](double x) {
        return x < 0 || x > last ? 0.0f : profile[static_cast<std::size_t>(std::lround(x))];
    };
    for (double step = minStep; step <= maxStep; step += 0.25) {
        for (double offset = 0; offset + (Lines - 1) * step <= last; offset += 0.5) {
            double on = 0, off = 0;
            for (int k = 0; k < Lines; ++k)
                on += at(offset + k * step);
            for (int k = 0; k + 1 < Lines; ++k)
                off += at(offset + (k + 0.5) * step);
            double beyond = at(offset - step) + at(offset + Lines * step);
            double strength = (on - beyond) / Lines - off / (Lines - 1);
            if (strength > best.strength) best = {offset, step, strength};
        }
    }
    return best;
}

struct Placement {
    Quad corners;
    double strength = -1;
};

Quad Target(int cell, double border) {
    auto low = static_cast<float>(border * cell), high = static_cast<float>((15 + border) * cell);
    return Quad{{{low, low}, {high, low}, {high, high}, {low, high}}};
}

// Straightens the picture on quad (with the border around it), looks for the grid's lines
// with steps between minShare and maxShare of a 15th of the quad, and maps them back.
Placement PlaceGrid(const cv::Mat& picture, const Quad& quad, int cell, double border,
                    double minShare, double maxShare) {
    cv::Mat straight = StraightenGrid(picture, quad, cell, border);
    Comb columns = BestComb(EdgeProfile(straight, 0), minShare * cell, maxShare * cell);
    Comb rows = BestComb(EdgeProfile(straight, 1), minShare * cell, maxShare * cell);
    if (columns.strength < 0 || rows.strength < 0) return {};
    auto x0 = float(columns.offset), x1 = float(columns.offset + 15 * columns.step);
    auto y0 = float(rows.offset), y1 = float(rows.offset + 15 * rows.step);
    std::vector<cv::Point2f> inStraight{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, inPicture;
    Quad target = Target(cell, border);
    cv::perspectiveTransform(inStraight, inPicture,
                             cv::getPerspectiveTransform(target.data(), quad.data()));
    Placement placement;
    std::copy(inPicture.begin(), inPicture.end(), placement.corners.begin());
    placement.strength = std::min(columns.strength, rows.strength);
    return placement;
}

// Where the picture is most regular with 15 equal squares across and down: a board drawn
// straight on a screen, found even without an outline that sets it apart from what is
// around it.
std::optional<Quad> RegularRegionStraight(const cv::Mat& picture) {
    Comb columns = BestComb(EdgeProfile(picture, 0), MinBoardSide / 15,
                            std::min(picture.cols, picture.rows) / 15.0);
    if (columns.strength < 0) return std::nullopt;
    Comb rows = BestComb(EdgeProfile(picture, 1), 0.9 * columns.step, 1.1 * columns.step);
    if (rows.strength < 0) return std::nullopt;
    auto x0 = float(columns.offset), x1 = float(columns.offset + 15 * columns.step);
    auto y0 = float(rows.offset), y1 = float(rows.offset + 15 * rows.step);
    return Quad{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

// The angle (degrees, -45 to 45) by which most edges of the picture lean from the axes: a
// photo of a screen is seldom held straight.
double LeaningAngle(const cv::Mat& picture) {
    cv::Mat gray, dx, dy, magnitude, angle;
    cv::cvtColor(picture, gray, cv::COLOR_BGR2GRAY);
    cv::Sobel(gray, dx, CV_32F, 1, 0);
    cv::Sobel(gray, dy, CV_32F, 0, 1);
    cv::cartToPolar(dx, dy, magnitude, angle, true);
    constexpr int Bins = 90;
    std::array<double, Bins> votes{};
    for (int y = 0; y < gray.rows; ++y)
        for (int x = 0; x < gray.cols; ++x)
            votes[static_cast<int>(angle.at<float>(y, x)) % Bins] += magnitude.at<float>(y, x);
    int best = static_cast<int>(std::max_element(votes.begin(), votes.end()) - votes.begin());
    return best > Bins / 2 ? best - Bins : best;
}

std::optional<Quad> RegularRegion(const cv::Mat& picture) {
    double angle = LeaningAngle(picture);
    if (std::abs(angle) < 1) return RegularRegionStraight(picture);
    cv::Point2f centre(picture.cols / 2.0f, picture.rows / 2.0f);
    cv::Mat turn = cv::getRotationMatrix2D(centre, angle, 1.0), turned;
    cv::warpAffine(picture, turned, turn, picture.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    std::optional<Quad> region = RegularRegionStraight(turned);
    if (!region) return std::nullopt;
    cv::Mat back;
    cv::invertAffineTransform(turn, back);
    std::vector<cv::Point2f> corners(region->begin(), region->end());
    cv::transform(corners, corners, back);
    std::copy(corners.begin(), corners.end(), region->begin());
    return region;
}

// The picture with a thin frame, of a colour far from its own, on each side that cuts through
// varied content: a board cut by the picture's edge (a tight crop, a board flush with the
// screen's side) then still has an edge line there. Sides along a plain bar or background
// stay unframed, so that no line appears where there is none. Returns the frame's top left.
cv::Point2f Frame(cv::Mat& picture) {
    cv::Rect sides[4] = {{0, 0, picture.cols, 1},
                         {0, 0, 1, picture.rows},
                         {0, picture.rows - 1, picture.cols, 1},
                         {picture.cols - 1, 0, 1, picture.rows}};
    int widths[4];
    for (int i = 0; i < 4; ++i) {
        cv::Scalar mean, deviation;
        cv::meanStdDev(picture(sides[i]), mean, deviation);
        double most = std::max({deviation[0], deviation[1], deviation[2]});
        widths[i] = most > VariedSide ? FrameWidth : 0;
    }
    cv::Scalar colour = cv::mean(picture);
    for (int c = 0; c < 3; ++c)
        colour[c] = colour[c] < 128 ? 255 : 0;
    cv::Mat framed;
    cv::copyMakeBorder(picture, framed, widths[0], widths[2], widths[1], widths[3],
                       cv::BORDER_CONSTANT, colour);
    picture = framed;
    return {float(widths[1]), float(widths[0])};
}

void Shift(Quad& quad, cv::Point2f by) {
    for (cv::Point2f& p : quad)
        p += by;
}

}  // namespace

cv::Mat StraightenGrid(const cv::Mat& picture, const Quad& corners, int cell, double border) {
    // A grid much larger than the result is first shrunk with area averaging, so that thin
    // strokes are kept rather than skipped.
    cv::Rect box = cv::boundingRect(std::vector<cv::Point2f>(corners.begin(), corners.end()));
    int pad = static_cast<int>(box.width * (border + 1) / 15) + 2;
    box = cv::Rect(box.x - pad, box.y - pad, box.width + 2 * pad, box.height + 2 * pad) &
          cv::Rect(0, 0, picture.cols, picture.rows);
    cv::Mat source = picture(box);
    double scale = std::min(1.0, 1.3 * 15 * cell / LongestSide(corners));
    Quad moved = corners;
    for (cv::Point2f& p : moved)
        p = (p - cv::Point2f(box.tl())) * float(scale);
    if (scale < 1) cv::resize(source, source, cv::Size(), scale, scale, cv::INTER_AREA);
    Quad target = Target(cell, border);
    int side = static_cast<int>(std::lround((15 + 2 * border) * cell));
    cv::Mat straight;
    cv::warpPerspective(source, straight, cv::getPerspectiveTransform(moved.data(), target.data()),
                        cv::Size(side, side), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return straight;
}

std::optional<BoardGrid> FindBoardGrid(const cv::Mat& picture) {
    double scale = std::min(1.0, double(WorkSide) / std::max(picture.cols, picture.rows));
    cv::Mat work;
    cv::resize(picture, work, cv::Size(), scale, scale, cv::INTER_AREA);
    cv::Mat plain = work.clone();
    cv::Point2f workFrame = Frame(work);
    std::vector<Quad> candidates = CandidateQuads(work);
    if (std::optional<Quad> regular = RegularRegion(work)) candidates.push_back(*regular);
    std::vector<Placement> placements;
    for (const Quad& quad : candidates)
        placements.push_back(PlaceGrid(work, quad, ProbeCell, ProbeBorder, 0.6, 1.08));
    std::sort(placements.begin(), placements.end(),
              [](auto& a, auto& b) { return a.strength > b.strength; });
    // An outline a little off the board holds only part of its grid: the best few are placed
    // again around the grid they found, which then lies within reach.
    Placement best;
    for (std::size_t i = 0; i < placements.size() && i < Replaced; ++i) {
        Placement placement = placements[i];
        for (int round = 0; round < MaxRounds; ++round) {
            if (placement.strength > best.strength && Squarish(placement.corners)) best = placement;
            Placement again = PlaceGrid(work, placement.corners, ProbeCell, ProbeBorder, 0.9, 1.1);
            double moved = cv::norm(again.corners[0] - placement.corners[0]) +
                           cv::norm(again.corners[2] - placement.corners[2]);
            placement = again;
            if (moved < 0.2 * LongestSide(again.corners) / 15) break;
        }
        if (placement.strength > best.strength && Squarish(placement.corners)) best = placement;
    }
    Shift(best.corners, -workFrame);
    // The frame helps to place a board cut by the picture's edge, but only the picture's own
    // lines tell a board from clutter.
    if (best.strength < MinStrength ||
        PlaceGrid(plain, best.corners, ProbeCell, ProbeBorder, 0.9, 1.1).strength < MinStrength)
        return std::nullopt;
    for (cv::Point2f& p : best.corners)
        p /= float(scale);
    // Placed again on the full picture, a little larger, with steps close to a square.
    cv::Mat framed = picture.clone();
    cv::Point2f frame = Frame(framed);
    Shift(best.corners, frame);
    Placement fine = PlaceGrid(framed, best.corners, FineCell, 0.4, 0.96, 1.04);
    if (fine.strength > 0) best.corners = fine.corners;
    Shift(best.corners, -frame);
    return BoardGrid{best.corners, best.strength};
}

}  // namespace zelor::scan
