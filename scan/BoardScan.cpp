#include "scan/BoardScan.h"

#include <exception>
#include <opencv2/imgproc.hpp>

#include "scan/GridCheck.h"
#include "scan/GridFinder.h"
#include "scan/PictureInput.h"
#include "scan/RackReader.h"
#include "scan/SquareReader.h"
#include "scan/TileInk.h"

namespace zelor::scan {

namespace {

template <typename Cell>
std::string Lines(const std::array<std::array<Cell, BoardSide>, BoardSide>& grid,
                  char (*show)(Cell)) {
    std::string text;
    for (const auto& row : grid) {
        for (Cell cell : row)
            text += show(cell);
        text += '\n';
    }
    return text;
}

BoardReading Refused(ScanStatus status, std::string message) {
    BoardReading reading;
    reading.status = status;
    reading.message = std::move(message);
    return reading;
}

BoardReading ReadPixels(const cv::Mat& picture) {
    std::optional<BoardGrid> grid = FindBoardGrid(picture);
    if (!grid) return Refused(ScanStatus::NoBoard, "no 15 x 15 board was found in the picture");
    grid->corners = FitPremiumPattern(picture, grid->corners);
    BoardReading reading;
    for (int i = 0; i < 4; ++i)
        reading.corners[i] = {grid->corners[i].x, grid->corners[i].y};
    cv::Mat lab = ToLab(StraightenGrid(picture, grid->corners, SquarePixels));
    TileLook look = ReadSquares(lab, reading);
    reading.rack = ReadRack(picture, grid->corners, look);
    reading.status = ScanStatus::Read;
    return reading;
}

BoardReading Read(std::span<const unsigned char> bytes) {
    DecodedPicture picture = DecodePicture(bytes);
    if (picture.status != ScanStatus::Read) return Refused(picture.status, picture.message);
    return ReadPixels(picture.pixels);
}

BoardReading Read(const PixelView& pixels) {
    bool four = pixels.order == PixelOrder::Rgba || pixels.order == PixelOrder::Bgra;
    if (!pixels.data || pixels.width <= 0 || pixels.height <= 0 ||
        pixels.bytesPerLine < std::size_t(pixels.width) * (four ? 4 : 3))
        return Refused(ScanStatus::NotAPicture, "the image holds no pixels");
    if (pixels.width > MaxPictureSide || pixels.height > MaxPictureSide ||
        std::uint64_t(pixels.width) * std::uint64_t(pixels.height) > MaxPicturePixels)
        return Refused(ScanStatus::TooLarge, "the image is too large");
    cv::Mat wrapped(pixels.height, pixels.width, four ? CV_8UC4 : CV_8UC3,
                    const_cast<unsigned char*>(pixels.data), pixels.bytesPerLine);
    constexpr int Conversions[] = {cv::COLOR_RGB2BGR, -1, cv::COLOR_RGBA2BGR, cv::COLOR_BGRA2BGR};
    int conversion = Conversions[static_cast<int>(pixels.order)];
    cv::Mat bgr;
    if (conversion < 0)
        bgr = wrapped.clone();
    else
        cv::cvtColor(wrapped, bgr, conversion);
    return ReadPixels(bgr);
}

// OpenCV reports what it cannot do by throwing; memory can run out on any picture.
template <typename Input>
BoardReading ReadCatching(const Input& input) {
    try {
        return Read(input);
    } catch (const std::exception& error) {
        return Refused(ScanStatus::NotAPicture,
                       std::string("the picture could not be read: ") + error.what());
    }
}

}  // namespace

std::string BoardReading::BoardText() const {
    return Lines<char>(squares, [](char c) { return c; });
}

std::string BoardReading::UnsureText() const {
    return Lines<bool>(unsure, [](bool u) { return u ? '?' : '.'; });
}

BoardReading ReadBoardPicture(std::span<const unsigned char> bytes) {
    return ReadCatching(bytes);
}

BoardReading ReadBoardPixels(const PixelView& pixels) {
    return ReadCatching(pixels);
}

}  // namespace zelor::scan
