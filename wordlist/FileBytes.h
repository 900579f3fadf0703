// Reading a whole file into memory in one go, with the system's error text on
// failure. Used by the word-list loader and the compiler.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zelor {

struct FileBytes {
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

// The file's bytes, or the reason it cannot be read (missing, a folder, no right
// to read, read error, or more than maxSize bytes). A regular file is read with
// one allocation of its size; pipes and devices are read in chunks.
FileBytes ReadFileBytes(const std::filesystem::path& file, std::uintmax_t maxSize);

}  // namespace zelor
