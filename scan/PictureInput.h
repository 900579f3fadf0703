// Turns the bytes of a picture file into pixels, refusing what is not a picture or is too
// large before any pixel is decoded.
#pragma once

#include <opencv2/core.hpp>
#include <span>
#include <string>

#include "scan/BoardScan.h"

namespace zelor::scan {

struct DecodedPicture {
    ScanStatus status = ScanStatus::NotAPicture;
    std::string message;
    cv::Mat pixels;  // 8-bit BGR when status is Read
};

DecodedPicture DecodePicture(std::span<const unsigned char> bytes);

}  // namespace zelor::scan
