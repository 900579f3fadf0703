// Tells which letter a tile shows from the shape of its ink, by comparing it with letters
// drawn from installed fonts (the shapes are made at build time by make_glyph_model.py).
#pragma once

#include <opencv2/core.hpp>

namespace zelor::scan {

inline constexpr int GlyphSide = 16;  // keep equal to SIDE in make_glyph_model.py

struct GlyphGuess {
    char letter = 'A';        // always a capital: the letter the shape stands for
    bool smallShape = false;  // the closest shape is a small letter
    float distance = 0;       // how far the shape is from the closest drawn letter
    float margin = 0;         // 0 to 1: how much closer that letter is than any other letter
};

// mask: 8-bit, non-zero where the letter's ink is, cropped to its bounding box.
GlyphGuess ClassifyGlyph(const cv::Mat& mask);

}  // namespace zelor::scan
