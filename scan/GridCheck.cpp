#include "scan/GridCheck.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <vector>

#include "scan/GridFinder.h"
#include "scan/Premiums.h"
#include "scan/TileInk.h"

namespace zelor::scan {

namespace {

constexpr int MostShift = 7;  // squares the grid may be off in each direction
constexpr int Cell = 12;      // pixels a square when the colours are measured
constexpr int Cells = BoardSide + 2 * MostShift;
constexpr float SameColour = 20;  // Lab distance (lightness counting half) of one colour
constexpr int MinGain = 4;        // squares more that a moved grid must explain
constexpr int MostMoves = 3;

using Colours = std::vector<cv::Vec3f>;

// Lightness counts half: a photo of a screen is unevenly lit.
float Distance(cv::Vec3f a, cv::Vec3f b) {
    return ColourDistance(a.mul({0.5f, 1, 1}), b.mul({0.5f, 1, 1}));
}

cv::Vec3f MedianColour(Colours colours) {
    cv::Vec3f median;
    for (int c = 0; c < 3; ++c) {
        std::nth_element(colours.begin(), colours.begin() + colours.size() / 2, colours.end(),
                         [c](cv::Vec3f a, cv::Vec3f b) { return a[c] < b[c]; });
        median[c] = colours[colours.size() / 2][c];
    }
    return median;
}

// The mean colour of the middle of each square of the grid and the squares around it.
Colours SquareColours(const cv::Mat& picture, const std::array<cv::Point2f, 4>& corners) {
    cv::Mat lab = ToLab(StraightenGrid(picture, corners, Cell, MostShift));
    Colours colours;
    for (int r = 0; r < Cells; ++r)
        for (int c = 0; c < Cells; ++c) {
            cv::Scalar mean = cv::mean(
                lab(cv::Rect(c * Cell + Cell / 4, r * Cell + Cell / 4, Cell / 2, Cell / 2)));
            colours.emplace_back(float(mean[0]), float(mean[1]), float(mean[2]));
        }
    return colours;
}

// How many premium squares the board moved by (dr, dc) squares explains: squares of a kind
// whose colour is that kind's usual one, beyond the share of plain squares of that colour
// (tiles cover squares of every kind).
float PremiumsExplained(const Colours& colours, int dr, int dc) {
    auto at = [&](int r, int c) {
        return colours[(r + dr + MostShift) * Cells + (c + dc + MostShift)];
    };
    auto ofKind = [&](char kind) {
        Colours squares;
        for (int r = 0; r < BoardSide; ++r)
            for (int c = 0; c < BoardSide; ++c)
                if (PremiumMark(r, c) == kind) squares.push_back(at(r, c));
        return squares;
    };
    auto near = [](const Colours& squares, cv::Vec3f colour) {
        return float(std::count_if(squares.begin(), squares.end(), [&](cv::Vec3f square) {
            return Distance(square, colour) < SameColour;
        }));
    };
    Colours plain = ofKind('.');
    cv::Vec3f plainColour = MedianColour(plain);
    float explained = 0;
    for (const char* kind = PremiumKinds; *kind; ++kind) {
        Colours squares = ofKind(*kind);
        cv::Vec3f usual = MedianColour(squares);
        if (Distance(usual, plainColour) < SameColour) continue;
        float expected = near(plain, usual) * float(squares.size()) / float(plain.size());
        explained += near(squares, usual) - expected;
    }
    return explained;
}

// The grid at corners moved by whole squares to the best place within MostShift squares.
std::optional<std::array<cv::Point2f, 4>> Moved(const cv::Mat& picture,
                                                const std::array<cv::Point2f, 4>& corners) {
    Colours colours = SquareColours(picture, corners);
    float atStart = PremiumsExplained(colours, 0, 0), best = atStart;
    int bestRow = 0, bestColumn = 0;
    for (int dr = -MostShift; dr <= MostShift; ++dr)
        for (int dc = -MostShift; dc <= MostShift; ++dc) {
            float explained = PremiumsExplained(colours, dr, dc);
            if (explained > best) best = explained, bestRow = dr, bestColumn = dc;
        }
    if (best < atStart + MinGain) return std::nullopt;
    // Squares of the straightened grid back to the picture.
    std::array<cv::Point2f, 4> square{{{0, 0}, {15, 0}, {15, 15}, {0, 15}}};
    cv::Mat toPicture = cv::getPerspectiveTransform(square.data(), corners.data());
    std::vector<cv::Point2f> moved;
    for (const cv::Point2f& p : square)
        moved.push_back(p + cv::Point2f(float(bestColumn), float(bestRow)));
    cv::perspectiveTransform(moved, moved, toPicture);
    // The board lies in the picture: a move that takes its middle out is a mistake.
    cv::Point2f middle = (moved[0] + moved[2]) * 0.5f;
    if (!cv::Rect2f(0, 0, float(picture.cols), float(picture.rows)).contains(middle))
        return std::nullopt;
    std::array<cv::Point2f, 4> result;
    std::copy(moved.begin(), moved.end(), result.begin());
    return result;
}

}  // namespace

std::array<cv::Point2f, 4> FitPremiumPattern(const cv::Mat& picture,
                                             std::array<cv::Point2f, 4> corners) {
    // A grid farther off than MostShift is moved again from where the first move left it.
    for (int round = 0; round < MostMoves; ++round) {
        std::optional<std::array<cv::Point2f, 4>> moved = Moved(picture, corners);
        if (!moved) break;
        corners = *moved;
    }
    return corners;
}

}  // namespace zelor::scan
