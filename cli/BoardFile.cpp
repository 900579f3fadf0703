#include "cli/BoardFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/BoardText.h"

namespace zelor::cli {
namespace {

// Far above a board (255 bytes with carriage returns) or a list of racks.
constexpr std::uintmax_t MaxSmallFile = 64 * 1024;

}  // namespace

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "zelor-cli: cannot read " << file.string() << ": " << std::strerror(errno)
                  << '\n';
        return std::nullopt;
    }
    std::string text;
    text.resize(MaxSmallFile + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        std::cerr << "zelor-cli: cannot read " << file.string() << '\n';
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MaxSmallFile) {
        std::cerr << "zelor-cli: " << file.string() << " is too large (more than 64 KiB)\n";
        return std::nullopt;
    }
    return text;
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
