// Shared by the fuzz targets: checks that stop the run, and a scratch file for
// the code that reads its input from a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace zelor::fuzz {

// Stops the run with the message when a checked property does not hold, so
// that libFuzzer keeps the input that broke it.
void Require(bool condition, std::string_view what);

// A file of this process in a memory-backed folder when there is one, rewritten
// with the given bytes.
std::filesystem::path WriteScratchFile(std::string_view name, std::span<const std::uint8_t> bytes);

}  // namespace zelor::fuzz
