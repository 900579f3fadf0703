// Reading the small text files of zelor-cli: a board (15 lines of 15
// characters) and short texts such as racks.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/BoardState.h"

namespace zelor::cli {

// The text of a small file, or nothing after a message on standard error
// (unreadable file, or larger than any file the tool reads).
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file);

// Puts the board of the file on `board`, valued with its ActiveLetterValues;
// false after a message on standard error that names the file, line and column.
bool ReadBoardFile(const std::filesystem::path& file, BoardState& board);

}  // namespace zelor::cli
