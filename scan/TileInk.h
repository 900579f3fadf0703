// What a square or a rack tile shows: the ink that stands out from its own background
// colour, whether that ink is one letter, which letter, and how much ink lies in its lower
// right corner, where tiles show their small value digit.
#pragma once

#include <opencv2/core.hpp>

#include "scan/GlyphShape.h"

namespace zelor::scan {

struct TileInk {
    bool letter = false;  // one letter-sized shape near the middle
    GlyphGuess guess;     // the closest letter to the main shape, when there is one
    float height = 0;     // the letter's height as a share of the square's side
    float top = 0;        // where its top lies, as a share of the side from the square's top
    // The share of the lower right corner that is ink: where a value digit is drawn. Measured
    // whether or not the digit stands apart from the letter, so that a digit merged with the
    // letter or the tile's edge at a small scale still counts.
    float cornerInk = 0;
    cv::Vec3f inkColour;  // the letter's mean colour (Lab)
};

// The median colour of the band just inside the square's edge: the square's background.
cv::Vec3f BackgroundColour(const cv::Mat& lab, cv::Rect square);
// The median colour of lab where `where` (8-bit, lab's size) is not zero.
cv::Vec3f MedianColour(const cv::Mat& lab, const cv::Mat& where);

// lab: the picture in CIE Lab, 32-bit float; square: the square or tile within it.
TileInk ReadTileInk(const cv::Mat& lab, cv::Rect square, cv::Vec3f background);

// 8-bit BGR to CIE Lab as 32-bit floats on the 0-255 scale of 8-bit Lab.
cv::Mat ToLab(const cv::Mat& bgr);

float ColourDistance(cv::Vec3f a, cv::Vec3f b);
// The distance of every pixel of lab from colour, 32-bit float.
cv::Mat ColourDistances(const cv::Mat& lab, cv::Vec3f colour);

}  // namespace zelor::scan
