// Reading and writing the small text files of positions, without a window
// library: a capped read, and a write that never leaves a half-written file in
// place of a good one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "position/Position.h"

namespace zelor {

// The bytes of the file, or "cannot read FILE: reason" / "FILE is too large
// (more than N KiB)" when it has more than maxBytes.
Reading<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes);

// The same from a stream (standard input); `name` stands for it in messages.
Reading<std::string> ReadTextStream(std::istream& in, std::string_view name, std::size_t maxBytes);

// Writes the contents to a temporary file beside `file`, then renames it over
// `file`; on failure the temporary file is removed, `file` is left as it was
// and the message names it and the reason.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file,
                                               std::string_view contents);

}  // namespace zelor
