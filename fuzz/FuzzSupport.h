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

// A file of this process, rewritten with the given bytes, in the folder named by
// ZELOR_FUZZ_SCRATCH, else in a memory-backed folder when there is one. The
// folder is not removed at the end of the run.
std::filesystem::path WriteScratchFile(std::string_view name, std::span<const std::uint8_t> bytes);

}  // namespace zelor::fuzz
