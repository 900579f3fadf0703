#include "cli/BoardFile.h"

#include <iostream>

#include "position/BoardText.h"
#include "position/TextFile.h"

namespace zelor::cli {
namespace {

// Far above a board (255 bytes with carriage returns) or a list of racks.
constexpr std::size_t MaxSmallFile = 64 * 1024;

}  // namespace

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file) {
    Reading<std::string> text = ReadTextFile(file, MaxSmallFile);
    if (!text.value) std::cerr << "zelor-cli: " << text.error << '\n';
    return std::move(text.value);
}

bool ReadBoardFile(const std::filesystem::path& file, BoardState& board) {
    const std::optional<std::string> text = ReadSmallFile(file);
    if (!text) return false;
    if (const auto error = ReadBoardText(*text, board)) {
        std::cerr << "zelor-cli: " << file.string() << ": " << *error << '\n';
        return false;
    }
    return true;
}

}  // namespace zelor::cli
