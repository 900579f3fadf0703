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
constexpr float RatioWeight = 3.0f;
constexpr int Neighbours = 12;

void FillFeatures(float* row, const unsigned char* ink, float ratio) {
    for (int i = 0; i < GlyphSide * GlyphSide; ++i) row[i] = ink[i] / 255.0f;
    row[GlyphSide * GlyphSide] = std::min(ratio, 3.0f) * RatioWeight;
}

cv::Ptr<cv::ml::KNearest> TrainedModel() {
    cv::Mat samples(model::GlyphCount, Features, CV_32F);
    cv::Mat responses(model::GlyphCount, 1, CV_32F);
    for (int i = 0; i < model::GlyphCount; ++i) {
        FillFeatures(samples.ptr<float>(i), model::GlyphInk + i * GlyphSide * GlyphSide,
                     model::GlyphRatios[i]);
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
    binary.copyTo(square(cv::Rect((side - mask.cols) / 2, (side - mask.rows) / 2, mask.cols,
                                  mask.rows)));
    cv::Mat small;
    cv::resize(square, small, cv::Size(GlyphSide, GlyphSide), 0, 0, cv::INTER_AREA);
    cv::Mat features(1, Features, CV_32F);
    FillFeatures(features.ptr<float>(), small.ptr<unsigned char>(),
                 float(mask.cols) / float(mask.rows));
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
