#include "scan/TileInk.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace zelor::scan {

namespace {

constexpr float MinInkContrast = 30;  // Lab distance below which nothing counts as ink
// Where a tile's value digit may sit: right of and below these shares of the side; a
// reading without that corner must be closer than this share of the whole ink's reading.
struct DigitCorner {
    float x, y, gain;
};
constexpr DigitCorner DigitCorners[] = {
    {0.66f, 0.62f, 1.0f}, {0.64f, 0.45f, 0.75f}, {0.62f, 0.30f, 0.6f}};

// The corner of a tile where its value digit is drawn, as shares of the side.
constexpr float CornerLeft = 0.72f, CornerTop = 0.66f, CornerEnd = 0.94f;

struct Shape {
    cv::Rect box;
    int label = 0;
};

bool Touches(const cv::Rect& box, const cv::Size& area) {
    return box.x <= 0 || box.y <= 0 || box.br().x >= area.width || box.br().y >= area.height;
}

int Overlap(int a0, int a1, int b0, int b1) {
    return std::max(0, std::min(a1, b1) - std::max(a0, b0));
}

// The pixels far enough from the background colour, by Otsu's threshold on that distance.
cv::Mat InkMask(const cv::Mat& lab, cv::Vec3f background) {
    cv::Mat distance8;
    ColourDistances(lab, background).convertTo(distance8, CV_8U);
    cv::Mat mask;
    double otsu = cv::threshold(distance8, mask, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    cv::threshold(distance8, mask, std::max(otsu, double(MinInkContrast)), 255, cv::THRESH_BINARY);
    return mask;
}

// A shape that reaches the mask's right and bottom edges: the background showing in a
// rounded tile's lower right corner, not ink on the tile.
bool InCorner(const cv::Rect& box, const cv::Size& area) {
    return box.br().x >= area.width && box.br().y >= area.height;
}

// The colour of a letter's ink: the median of its pixels farther from the tile's colour
// than most, since the pixels at the edges of its strokes are mixed with the tile's.
cv::Vec3f InkColour(const cv::Mat& lab, const cv::Mat& letter, cv::Vec3f background) {
    cv::Mat distances = ColourDistances(lab, background);
    std::vector<float> values;
    for (int y = 0; y < lab.rows; ++y)
        for (int x = 0; x < lab.cols; ++x)
            if (letter.at<unsigned char>(y, x)) values.push_back(distances.at<float>(y, x));
    if (values.empty()) return background;
    auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return MedianColour(lab, letter & (distances >= *middle));
}

// The ink of the corner where a value digit is drawn. A shape reaching the corner's edges is
// mostly the board showing around a rounded tile: of it only the pixels nearer the letter's
// colour than the tile's count, as a digit merged with it at a small scale.
float CornerInk(const cv::Mat& lab, const cv::Mat& labels, const std::vector<Shape>& shapes,
                cv::Vec3f inkColour, cv::Vec3f background, float side, int inset) {
    auto at = [&](float share) { return static_cast<int>(share * side) - inset; };
    cv::Rect corner = cv::Rect(cv::Point(at(CornerLeft), at(CornerTop)),
                               cv::Point(at(CornerEnd), at(CornerEnd))) &
                      cv::Rect(0, 0, labels.cols, labels.rows);
    if (corner.area() == 0) return 0;
    cv::Mat cornerLab = lab(corner), cornerLabels = labels(corner);
    cv::Mat nearInk =
        ColourDistances(cornerLab, inkColour) < ColourDistances(cornerLab, background);
    cv::Mat kept = cv::Mat::zeros(corner.size(), CV_8U);
    for (const Shape& s : shapes) {
        if ((s.box & corner).area() == 0) continue;
        cv::Mat part = cornerLabels == s.label;
        if (InCorner(s.box, labels.size())) part &= nearInk;
        kept |= part;
    }
    return float(cv::countNonZero(kept)) / float(corner.area());
}

}  // namespace

cv::Mat ToLab(const cv::Mat& bgr) {
    cv::Mat scaled, lab;
    bgr.convertTo(scaled, CV_32F, 1.0 / 255);
    cv::cvtColor(scaled, lab, cv::COLOR_BGR2Lab);
    return lab.mul(cv::Scalar(255.0 / 100, 1, 1)) + cv::Scalar(0, 128, 128);
}

cv::Mat ColourDistances(const cv::Mat& lab, cv::Vec3f colour) {
    cv::Mat difference = lab - cv::Scalar(colour[0], colour[1], colour[2]);
    cv::Mat squared = difference.mul(difference), distance;
    cv::transform(squared, distance, cv::Matx13f(1, 1, 1));
    cv::sqrt(distance, distance);
    return distance;
}

float ColourDistance(cv::Vec3f a, cv::Vec3f b) {
    return static_cast<float>(cv::norm(a - b));
}

cv::Vec3f MedianColour(const cv::Mat& lab, const cv::Mat& where) {
    std::vector<float> channels[3];
    for (int y = 0; y < lab.rows; ++y) {
        const auto* row = lab.ptr<cv::Vec3f>(y);
        const auto* counted = where.ptr<unsigned char>(y);
        for (int x = 0; x < lab.cols; ++x)
            if (counted[x])
                for (int c = 0; c < 3; ++c)
                    channels[c].push_back(row[x][c]);
    }
    cv::Vec3f median;
    for (int c = 0; c < 3; ++c) {
        auto& values = channels[c];
        if (values.empty()) return median;
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        median[c] = values[values.size() / 2];
    }
    return median;
}

cv::Vec3f BackgroundColour(const cv::Mat& lab, cv::Rect square) {
    int outer = std::max(1, square.width / 10), inner = std::max(2, square.width * 22 / 100);
    cv::Mat band = cv::Mat::zeros(square.size(), CV_8U);
    auto inset = [&](int by) {
        return cv::Rect(by, by, square.width - 2 * by, square.height - 2 * by) &
               cv::Rect(0, 0, square.width, square.height);
    };
    band(inset(outer)) = 255;
    band(inset(inner)) = 0;
    return MedianColour(lab(square), band);
}

TileInk ReadTileInk(const cv::Mat& lab, cv::Rect square, cv::Vec3f background) {
    float side = static_cast<float>(square.width);
    int inset = std::max(1, square.width * 6 / 100);
    cv::Rect inside(square.x + inset, square.y + inset, square.width - 2 * inset,
                    square.height - 2 * inset);
    cv::Mat mask = InkMask(lab(inside), background);
    cv::Mat labels, stats, centroids;
    int count = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 8, CV_32S);
    std::vector<Shape> shapes;
    float minArea = 0.002f * side * side;
    for (int i = 1; i < count; ++i) {
        cv::Rect box(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                     stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT));
        if (stats.at<int>(i, cv::CC_STAT_AREA) >= minArea) shapes.push_back({box, i});
    }
    // The main shape: the largest one whose centre is near the middle, clear of the edges.
    auto central = [&](const Shape& s) {
        cv::Point2f c = (cv::Point2f(s.box.tl()) + cv::Point2f(s.box.br())) * 0.5f +
                        cv::Point2f(float(inset), float(inset));
        return !Touches(s.box, mask.size()) && c.x > 0.2f * side && c.x < 0.8f * side &&
               c.y > 0.2f * side && c.y < 0.8f * side;
    };
    const Shape* main = nullptr;
    for (const Shape& s : shapes)
        if (central(s) && (!main || s.box.area() > main->box.area())) main = &s;
    TileInk ink;
    bool sideBySide = false, valueDigit = false;
    cv::Rect letterBox;
    cv::Mat letterMask = cv::Mat::zeros(mask.size(), CV_8U);
    for (const Shape& s : shapes) {
        cv::Point2f c = (cv::Point2f(s.box.tl()) + cv::Point2f(s.box.br())) * 0.5f;
        float h = float(s.box.height) / side;
        bool digit = &s != main && !InCorner(s.box, mask.size()) && c.x > 0.55f * side &&
                     c.y > 0.5f * side && h > 0.06f && h < 0.4f &&
                     (!main || s.box.height * 10 < main->box.height * 9);
        bool part =
            main && !digit && !Touches(s.box, mask.size()) &&
            2 * Overlap(s.box.x, s.box.br().x, main->box.x, main->box.br().x) >= s.box.width;
        if (digit) {
            valueDigit = true;
        } else if (part) {
            letterBox = letterBox.area() ? (letterBox | s.box) : s.box;
            letterMask.setTo(255, labels == s.label);
        } else if (main && !Touches(s.box, mask.size()) &&
                   s.box.height * 10 >= main->box.height * 6 &&
                   s.box.height <= 2 * main->box.height &&
                   2 * Overlap(s.box.y, s.box.br().y, main->box.y, main->box.br().y) >=
                       s.box.height) {
            sideBySide = true;  // two characters: a label such as TW or 3L
        }
    }
    if (!main) return ink;
    ink.inkColour = InkColour(lab(inside), labels == main->label, background);
    ink.cornerInk = CornerInk(lab(inside), labels, shapes, ink.inkColour, background, side, inset);
    ink.height = float(letterBox.height) / side;
    ink.top = float(letterBox.y + inset) / side;
    ink.guess = ClassifyGlyph(letterMask(letterBox));
    // On a small tile the value digit may touch the letter: the letter is then also read
    // without the digit's corner, and the closer reading is kept. A digit drawn large for
    // its tile reaches higher: the higher the cut, the closer its reading must be, since a
    // letter's own right part (the leg of an R) is cut too.
    if (!valueDigit) {
        float untrimmed = ink.guess.distance;
        cv::Rect trimmedLetter;
        for (const DigitCorner& corner : DigitCorners) {
            int cornerX = static_cast<int>(corner.x * side) - inset;
            int cornerY = static_cast<int>(corner.y * side) - inset;
            cv::Mat trimmed = letterMask.clone();
            trimmed(cv::Rect(cornerX, cornerY, trimmed.cols - cornerX, trimmed.rows - cornerY)) = 0;
            cv::Rect trimmedBox = cv::boundingRect(trimmed);
            if (trimmedBox.area() == 0 || trimmedBox == letterBox) continue;
            GlyphGuess trimmedGuess = ClassifyGlyph(trimmed(trimmedBox));
            if (trimmedGuess.distance < std::min(ink.guess.distance, corner.gain * untrimmed)) {
                ink.guess = trimmedGuess;
                valueDigit = true;
                trimmedLetter = trimmedBox;
            }
        }
        if (trimmedLetter.area() > 0) {
            letterBox = trimmedLetter;
            ink.height = float(letterBox.height) / side;
            ink.top = float(letterBox.y + inset) / side;
        }
    }
    float width = float(letterBox.width) / side;
    // A line of small text (LETTRE, DOUBLE) is wider than any letter.
    ink.letter = !sideBySide && ink.height >= 0.28f && ink.height <= 0.92f && width <= 0.9f &&
                 width <= 1.6f * ink.height;
    return ink;
}

}  // namespace zelor::scan
