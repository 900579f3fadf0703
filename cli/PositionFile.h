// The position files of zelor-cli: board text, CGP or game record, named by
// their path or "-" for standard input.
#pragma once

#include <optional>
#include <string>

#include "position/Position.h"

namespace zelor::cli {

// The position of the file; for a game record the one after its first `turn`
// move lines (all of them without a turn). Nothing after a message on
// standard error that names the file and what is wrong.
std::optional<Position> LoadPositionOrReport(const std::string& file, std::optional<int> turn);

}  // namespace zelor::cli
