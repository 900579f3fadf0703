// Reads a game board from a picture: a screenshot of a web page, a phone app or a desktop
// program, or a photo of a screen. Plain C++ on OpenCV, no window code: the board window
// and zelor-cli both call ReadBoardPicture and show or print what it returns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zelor::scan {

inline constexpr int BoardSide = 15;

enum class ScanStatus {
    Read,         // a board was found and read
    NotAPicture,  // not a PNG, JPEG or BMP file, or a damaged one
    TooLarge,     // the picture's size is beyond what is read
    NoBoard,      // a picture, but no 15 x 15 board was found in it
};

struct PicturePoint {
    float x = 0;
    float y = 0;
};

struct BoardReading {
    ScanStatus status = ScanStatus::NoBoard;
    std::string message;  // why nothing was read (English; empty when status is Read)
    // squares[row][column]: '.' empty, 'A'-'Z' a tile, 'a'-'z' a blank standing for that letter.
    std::array<std::array<char, BoardSide>, BoardSide> squares{};
    // How sure the reading of each square is, 0 to 1, and the squares worth a second look.
    std::array<std::array<float, BoardSide>, BoardSide> confidence{};
    std::array<std::array<bool, BoardSide>, BoardSide> unsure{};
    // The rack seen near the board: 'A'-'Z', '?' for a blank; empty when none is seen.
    std::string rack;
    // Corners of the board's 15 x 15 squares in the picture: top left, top right, bottom
    // right, bottom left, in the picture's pixels (for drawing the reading over it).
    std::array<PicturePoint, 4> corners{};

    // The board as 15 lines of 15 characters, each ending with a newline.
    std::string BoardText() const;
    // The unsure squares as 15 lines of 15 characters: '?' unsure, '.' sure.
    std::string UnsureText() const;
};

// Pictures with more pixels than this, or a side longer than MaxPictureSide, are refused
// before they are decoded.
inline constexpr std::uint64_t MaxPicturePixels = 40'000'000;
inline constexpr int MaxPictureSide = 16'000;
// Picture files larger than this are refused before they are read.
inline constexpr std::size_t MaxPictureFileBytes = std::size_t{256} << 20;

// Reads the picture held in bytes (PNG, JPEG or BMP). Never throws.
BoardReading ReadBoardPicture(std::span<const unsigned char> bytes);

// Pixels already in memory (a pasted or dropped image): 8 bits a channel, rows of
// bytesPerLine bytes. Order names the channels in memory: a 32-bit ARGB or RGB32 image of a
// little-endian machine is Bgra, a 24-bit RGB image is Rgb.
enum class PixelOrder { Rgb, Bgr, Rgba, Bgra };

struct PixelView {
    const unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
    std::size_t bytesPerLine = 0;
    PixelOrder order = PixelOrder::Bgra;
};

BoardReading ReadBoardPixels(const PixelView& pixels);

}  // namespace zelor::scan
