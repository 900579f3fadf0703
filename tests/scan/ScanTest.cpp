#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <regex>
#include <sstream>
#include <vector>

#include "CliRun.h"
#include "CompiledFile.h"
#include "ScanScoring.h"
#include "scan/BoardScan.h"

namespace zelor::scan {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes Encode(const cv::Mat& picture, const std::string& extension) {
    Bytes bytes;
    cv::imencode(extension, picture, bytes);
    return bytes;
}

// A screen with panels and text but no board.
cv::Mat ScreenWithoutBoard() {
    cv::Mat screen(700, 1000, CV_8UC3, cv::Scalar(235, 235, 235));
    cv::RNG rng(5);
    for (int i = 0; i < 40; ++i) {
        cv::Point corner(rng.uniform(0, 1000), rng.uniform(0, 700));
        cv::Scalar colour(rng.uniform(0, 255), rng.uniform(0, 255), rng.uniform(0, 255));
        if (i % 2)
            cv::rectangle(screen, corner,
                          corner + cv::Point(rng.uniform(20, 200), rng.uniform(10, 90)), colour,
                          -1);
        else
            cv::putText(screen, "Player 2  score 312", corner, cv::FONT_HERSHEY_SIMPLEX, 0.8,
                        colour, 2);
    }
    return screen;
}

// A PNG whose header declares width x height, without the pixels.
Bytes PngHeader(std::uint32_t width, std::uint32_t height) {
    Bytes bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back((value >> shift) & 0xFF);
    bytes.insert(bytes.end(), {8, 2, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}

Bytes BmpHeader(std::int32_t width, std::int32_t height) {
    Bytes bytes(54, 0);
    bytes[0] = 'B', bytes[1] = 'M';
    for (int i = 0; i < 4; ++i) {
        bytes[18 + i] = static_cast<unsigned char>(width >> (8 * i));
        bytes[22 + i] = static_cast<unsigned char>(height >> (8 * i));
    }
    return bytes;
}

std::string Misread(const LookScore& score) {
    std::ostringstream lines;
    for (const std::string& line : score.misread)
        lines << line << '\n';
    return lines.str();
}

TEST(BoardReader, ReadsTheBoardsOfEveryLook) {
    auto scores = ScoreFolder(ZELOR_SCAN_PICTURES);
    const LookScore& all = scores.at("all");
    SCOPED_TRACE(FormatScores(scores) + Misread(all));
    ASSERT_GE(scores.size(), 7u) << "six looks and the total";
    EXPECT_EQ(all.unread, 0);
    EXPECT_EQ(all.misplaced, 0);
    EXPECT_EQ(all.premiumLetters, 0);
    EXPECT_GE(all.squaresRight, all.squares * 95 / 100);
    EXPECT_GE(all.blanksFound * 10, all.blanks * 8);
}

// Pictures drawn for ways of showing blanks that were once read wrong: every square and the
// rack read right.
TEST(BoardReader, ReadsTheBlanksOfTheFixedCases) {
    auto scores = ScoreFolder(ZELOR_SCAN_CASES);
    const LookScore& all = scores.at("all");
    EXPECT_TRUE(all.misread.empty()) << Misread(all);
    EXPECT_GT(all.blanks, 0);
    EXPECT_EQ(all.racksRight, all.racks);
}

TEST(BoardReader, RefusesWhatIsNotAPictureOfAReadableSize) {
    Bytes png = Encode(ScreenWithoutBoard(), ".png");
    Bytes jpeg = Encode(ScreenWithoutBoard(), ".jpg");
    struct Case {
        const char* name;
        Bytes bytes;
        ScanStatus status;
    };
    const Case cases[] = {
        {"empty", {}, ScanStatus::NotAPicture},
        {"text", {'h', 'e', 'l', 'l', 'o', '\n'}, ScanStatus::NotAPicture},
        {"png signature only", Bytes(png.begin(), png.begin() + 8), ScanStatus::NotAPicture},
        {"png cut short", Bytes(png.begin(), png.begin() + png.size() / 3),
         ScanStatus::NotAPicture},
        {"jpeg header only", Bytes(jpeg.begin(), jpeg.begin() + 20), ScanStatus::NotAPicture},
        {"png of zero width", PngHeader(0, 100), ScanStatus::NotAPicture},
        {"png too wide", PngHeader(100'000, 10), ScanStatus::TooLarge},
        {"png of too many pixels", PngHeader(9'000, 9'000), ScanStatus::TooLarge},
        {"bmp too tall (top-down)", BmpHeader(100, -30'000), ScanStatus::TooLarge},
        {"screen without a board", png, ScanStatus::NoBoard},
    };
    for (const Case& c : cases) {
        BoardReading reading = ReadBoardPicture(c.bytes);
        EXPECT_EQ(reading.status, c.status) << c.name;
        EXPECT_FALSE(reading.message.empty()) << c.name;
    }
}

std::filesystem::path PictureWithRack() {
    for (const auto& entry : std::filesystem::directory_iterator(ZELOR_SCAN_PICTURES)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line))
            if (line.starts_with("rack: ") && line.size() > 6 &&
                line.find("photo") == std::string::npos) {
                for (auto extension : {".png", ".jpg"}) {
                    auto picture = entry.path();
                    picture.replace_extension(extension);
                    if (std::filesystem::exists(picture)) return picture;
                }
            }
    }
    return {};
}

TEST(BoardReader, ReadsPixelsInMemoryAsTheirFile) {
    std::filesystem::path file = PictureWithRack();
    ASSERT_FALSE(file.empty());
    std::ifstream in(file, std::ios::binary);
    Bytes bytes{std::istreambuf_iterator<char>(in), {}};
    BoardReading fromFile = ReadBoardPicture(bytes);
    ASSERT_EQ(fromFile.status, ScanStatus::Read) << fromFile.message;
    cv::Mat bgr = cv::imdecode(bytes, cv::IMREAD_COLOR), rgba;
    cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);
    const std::pair<const cv::Mat*, PixelOrder> views[] = {{&bgr, PixelOrder::Bgr},
                                                           {&rgba, PixelOrder::Rgba}};
    for (const auto& [pixels, order] : views) {
        BoardReading fromPixels =
            ReadBoardPixels({pixels->data, pixels->cols, pixels->rows, pixels->step, order});
        EXPECT_EQ(fromPixels.BoardText(), fromFile.BoardText()) << int(order);
        EXPECT_EQ(fromPixels.rack, fromFile.rack) << int(order);
    }
    BoardReading none = ReadBoardPixels({});
    EXPECT_EQ(none.status, ScanStatus::NotAPicture);
}

TEST(ScanCommand, PrintsTheBoardTheRackAndTheUnsureMap) {
    std::filesystem::path picture = PictureWithRack();
    ASSERT_FALSE(picture.empty());
    test::CliRun run = test::RunCli({"scan", "--rack", "--unsure", picture.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::regex layout("([.A-Za-z]{15}\n){15}rack: [A-Z?]+\nunsure:\n([.?]{15}\n){15}");
    EXPECT_TRUE(std::regex_match(run.out, layout)) << run.out;
}

TEST(ScanCommand, AnswersBadFilesWithAMessageAndStatus2) {
    test::TempFolder folder;
    std::ofstream(folder / "notes.png") << "not a picture";
    cv::imwrite((folder / "screen.png").string(), ScreenWithoutBoard());
    const std::pair<std::string, std::string> cases[] = {
        {(folder / "missing.png").string(), "cannot read"},
        {(folder / "notes.png").string(), "not a PNG, JPEG or BMP picture"},
        {(folder / "screen.png").string(), "no 15 x 15 board"},
    };
    for (const auto& [file, message] : cases) {
        test::CliRun run = test::RunCli({"scan", file});
        EXPECT_EQ(run.status, 2) << file;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

}  // namespace
}  // namespace zelor::scan
