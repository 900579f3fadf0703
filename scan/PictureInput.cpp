#include "scan/PictureInput.h"

#include <cstdint>
#include <limits>
#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgcodecs.hpp>
#include <optional>

namespace zelor::scan {

namespace {

struct PictureSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

std::uint32_t BigEndian(std::span<const unsigned char> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[at + i];
    return value;
}

std::uint32_t LittleEndian32(std::span<const unsigned char> bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

bool StartsWith(std::span<const unsigned char> bytes, std::string_view magic) {
    if (bytes.size() < magic.size()) return false;
    for (std::size_t i = 0; i < magic.size(); ++i)
        if (bytes[i] != static_cast<unsigned char>(magic[i])) return false;
    return true;
}

// PNG: the first chunk is IHDR, width and height right after its type.
std::optional<PictureSize> PngSize(std::span<const unsigned char> bytes) {
    if (bytes.size() < 24) return std::nullopt;
    return PictureSize{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

// BMP: width and height are signed 32-bit at 18 and 22 (a negative height is top-down).
std::optional<PictureSize> BmpSize(std::span<const unsigned char> bytes) {
    if (bytes.size() < 26) return std::nullopt;
    auto width = static_cast<std::int32_t>(LittleEndian32(bytes, 18));
    auto height = static_cast<std::int32_t>(LittleEndian32(bytes, 22));
    auto magnitude = [](std::int32_t v) { return v < 0 ? -static_cast<std::int64_t>(v) : v; };
    return PictureSize{static_cast<std::uint64_t>(magnitude(width)),
                       static_cast<std::uint64_t>(magnitude(height))};
}

// JPEG: walk the segments up to the start-of-frame marker, which holds the size.
std::optional<PictureSize> JpegSize(std::span<const unsigned char> bytes) {
    std::size_t at = 2;
    while (at + 9 < bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        unsigned marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) return PictureSize{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

struct Format {
    std::string_view magic;
    std::optional<PictureSize> (*size)(std::span<const unsigned char>);
};

constexpr Format Formats[] = {
    {"\x89PNG\r\n\x1a\n", PngSize},
    {"\xFF\xD8", JpegSize},
    {"BM", BmpSize},
};

DecodedPicture Refusal(ScanStatus status, std::string message) {
    return DecodedPicture{status, std::move(message), {}};
}

}  // namespace

DecodedPicture DecodePicture(std::span<const unsigned char> bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return Refusal(ScanStatus::TooLarge, "the file is too large for a picture");
    const Format* format = nullptr;
    for (const Format& candidate : Formats)
        if (StartsWith(bytes, candidate.magic)) format = &candidate;
    if (!format) return Refusal(ScanStatus::NotAPicture, "not a PNG, JPEG or BMP picture");
    std::optional<PictureSize> size = format->size(bytes);
    if (!size || size->width == 0 || size->height == 0)
        return Refusal(ScanStatus::NotAPicture, "the picture is damaged: its size cannot be read");
    if (size->width > MaxPictureSide || size->height > MaxPictureSide ||
        size->width * size->height > MaxPicturePixels)
        return Refusal(ScanStatus::TooLarge, "the picture is too large (" +
                                                 std::to_string(size->width) + " x " +
                                                 std::to_string(size->height) + " pixels)");
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    cv::Mat pixels;
    try {
        // imdecode does not write to its input; the Mat only wraps the caller's bytes.
        cv::Mat wrapped(1, static_cast<int>(bytes.size()), CV_8U,
                        const_cast<unsigned char*>(bytes.data()));
        pixels = cv::imdecode(wrapped, cv::IMREAD_COLOR);
    } catch (const cv::Exception&) {
        pixels.release();
    }
    if (pixels.empty() || pixels.type() != CV_8UC3)
        return Refusal(ScanStatus::NotAPicture, "the picture is damaged or cut short");
    return DecodedPicture{ScanStatus::Read, {}, pixels};
}

}  // namespace zelor::scan
