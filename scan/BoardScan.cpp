#include "scan/BoardScan.h"

#include <exception>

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

BoardReading Read(std::span<const unsigned char> bytes) {
    BoardReading reading;
    DecodedPicture picture = DecodePicture(bytes);
    if (picture.status != ScanStatus::Read) {
        reading.status = picture.status;
        reading.message = picture.message;
        return reading;
    }
    std::optional<BoardGrid> grid = FindBoardGrid(picture.pixels);
    if (!grid) {
        reading.status = ScanStatus::NoBoard;
        reading.message = "no 15 x 15 board was found in the picture";
        return reading;
    }
    for (int i = 0; i < 4; ++i)
        reading.corners[i] = {grid->corners[i].x, grid->corners[i].y};
    cv::Mat lab = ToLab(StraightenGrid(picture.pixels, grid->corners, SquarePixels));
    TileLook look = ReadSquares(lab, reading);
    reading.rack = ReadRack(picture.pixels, grid->corners, look);
    reading.status = ScanStatus::Read;
    return reading;
}

}  // namespace

std::string BoardReading::BoardText() const {
    return Lines<char>(squares, [](char c) { return c; });
}

std::string BoardReading::UnsureText() const {
    return Lines<bool>(unsure, [](bool u) { return u ? '?' : '.'; });
}

BoardReading ReadBoardPicture(std::span<const unsigned char> bytes) {
    try {
        return Read(bytes);
    } catch (const std::exception& error) {
        // OpenCV reports what it cannot do by throwing; memory can run out on any picture.
        BoardReading reading;
        reading.status = ScanStatus::NotAPicture;
        reading.message = std::string("the picture could not be read: ") + error.what();
        return reading;
    }
}

}  // namespace zelor::scan
