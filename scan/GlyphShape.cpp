#include "scan/GlyphShape.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <opencv2/ml.hpp>

#include "scan/glyph_model.h"

namespace zelor::scan {

namespace {

constexpr int Features = GlyphSide * GlyphSide + 1;
// The width-to-height ratio counts as much as a few cells of ink: it tells I from l from i.
constexpr float RatioWeight = 2.0f;
constexpr double ShapeLength = 6.0;
constexpr int Neighbours = 12;

// The shape blurred a little, so that a stroke one pixel off or a little thinner than the
// drawn letter's counts for little, and scaled to a fixed length, so that bold and light
// weights of a letter lie close; then its width-to-height ratio.
void FillFeatures(float* row, const cv::Mat& ink, float ratio) {
    cv::Mat shape;
    ink.convertTo(shape, CV_32F, 1.0 / 255);
    cv::GaussianBlur(shape, shape, cv::Size(5, 5), 1.0);
    double length = cv::norm(shape);
    if (length > 0) shape *= ShapeLength / length;
    std::copy(shape.begin<float>(), shape.end<float>(), row);
    row[GlyphSide * GlyphSide] = std::min(ratio, 3.0f) * RatioWeight;
}

cv::Ptr<cv::ml::KNearest> TrainedModel() {
    cv::Mat samples(model::GlyphCount, Features, CV_32F);
    cv::Mat responses(model::GlyphCount, 1, CV_32F);
    for (int i = 0; i < model::GlyphCount; ++i) {
        cv::Mat ink(GlyphSide, GlyphSide, CV_8U,
                    const_cast<unsigned char*>(model::GlyphInk + i * GlyphSide * GlyphSide));
        FillFeatures(samples.ptr<float>(i), ink, model::GlyphRatios[i]);
        responses.at<float>(i) = static_cast<float>(i);
    }
    cv::Ptr<cv::ml::KNearest> knn = cv::ml::KNearest::create();
    knn->train(samples, cv::ml::ROW_SAMPLE, responses);
    return knn;
}

const cv::ml::KNearest& Model() {
    static const cv::Ptr<cv::ml::KNearest> model = TrainedModel();
    return *model;
}

}  // namespace

GlyphGuess ClassifyGlyph(const cv::Mat& mask) {
    // The same reduction as make_glyph_model.py: centred in a square, shrunk by area.
    int side = std::max(mask.cols, mask.rows);
    cv::Mat square = cv::Mat::zeros(side, side, CV_8U);
    cv::Mat binary = mask != 0;
    binary.copyTo(
        square(cv::Rect((side - mask.cols) / 2, (side - mask.rows) / 2, mask.cols, mask.rows)));
    cv::Mat small;
    cv::resize(square, small, cv::Size(GlyphSide, GlyphSide), 0, 0, cv::INTER_AREA);
    cv::Mat features(1, Features, CV_32F);
    FillFeatures(features.ptr<float>(), small, float(mask.cols) / float(mask.rows));
    cv::Mat results, labels, distances;
    Model().findNearest(features, Neighbours, results, labels, distances);
    auto letterOf = [&](int k) { return model::GlyphLetters[int(labels.at<float>(k))]; };
    char nearest = letterOf(0);
    GlyphGuess guess;
    guess.letter = static_cast<char>(std::toupper(nearest));
    guess.smallShape = std::islower(nearest) != 0;
    guess.distance = std::sqrt(distances.at<float>(0));
    float other = std::sqrt(distances.at<float>(Neighbours - 1));
    for (int k = 1; k < Neighbours; ++k) {
        if (std::toupper(letterOf(k)) == guess.letter) continue;
        other = std::sqrt(distances.at<float>(k));
        break;
    }
    guess.margin = other > 0 ? std::clamp((other - guess.distance) / other, 0.0f, 1.0f) : 0.0f;
    return guess;
}

}  // namespace zelor::scan
