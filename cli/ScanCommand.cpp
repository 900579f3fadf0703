// zelor-cli scan [--rack] [--unsure] IMAGE: reads the board from a picture.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "scan/BoardScan.h"

namespace zelor::cli {

namespace {

constexpr const char* ScanHelp =
    "Read the 15 x 15 board from a picture (PNG, JPEG or BMP): a screenshot of a game in a "
    "browser, a phone app or a desktop program, or a photo of a screen.\n"
    "Prints the board as 15 lines of 15 characters: '.' an empty square, A-Z a tile, a-z a "
    "blank tile standing for that letter (when the picture shows blanks as such).\n"
    "--rack adds the line 'rack: LETTERS' when a rack of tiles is seen near the board ('?' a "
    "blank).\n"
    "--unsure adds a line 'unsure:' and then 15 lines of 15 characters: '?' a square whose "
    "reading deserves a second look, '.' a square read with confidence.\n"
    "Exit status: 0 a board was read; 2 no board was found in the picture, or the file is not a "
    "readable PNG, JPEG or BMP picture, or it is too large (message on standard error).";

struct ScanArguments {
    std::string picture;
    bool rack = false;
    bool unsure = false;
};

bool ReadPictureFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        std::cerr << "zelor-cli: cannot read " << path << ": " << error.message() << '\n';
        return false;
    }
    if (size > scan::MaxPictureFileBytes) {
        std::cerr << "zelor-cli: " << path << ": the file is too large for a picture\n";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (!in.eof() && in.fail()) {
        std::cerr << "zelor-cli: cannot read " << path << '\n';
        return false;
    }
    return true;
}

int RunScan(const ScanArguments& arguments) {
    std::vector<unsigned char> bytes;
    if (!ReadPictureFile(arguments.picture, bytes)) return ExitFailure;
    scan::BoardReading reading = scan::ReadBoardPicture(bytes);
    if (reading.status != scan::ScanStatus::Read) {
        std::cerr << "zelor-cli: " << arguments.picture << ": " << reading.message << '\n';
        return ExitFailure;
    }
    std::cout << reading.BoardText();
    if (arguments.rack && !reading.rack.empty()) std::cout << "rack: " << reading.rack << '\n';
    if (arguments.unsure) std::cout << "unsure:\n" << reading.UnsureText();
    return 0;
}

}  // namespace

void AddScanCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("scan", ScanHelp);
    auto arguments = std::make_shared<ScanArguments>();
    command->add_flag("--rack", arguments->rack, "also print the rack seen near the board");
    command->add_flag("--unsure", arguments->unsure, "also print the map of unsure squares");
    command->add_option("IMAGE", arguments->picture, "the picture to read")->required();
    command->callback([arguments, &exitCode] { exitCode = RunScan(*arguments); });
}

}  // namespace zelor::cli
