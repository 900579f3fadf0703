// The --values option of solve and bench: the word list whose letter values
// score the tiles.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "wordlist/GameRules.h"

namespace zelor::cli {

// Adds --values to the command; `name` receives ods, sowpods, twl98 or
// zingarelli (any case) and keeps its default when the option is absent.
void AddLetterValuesOption(CLI::App& command, std::string& name);

// The word list of a name accepted by the option. A list read from a path
// takes this index too, so that it counts as loaded.
WordListIndex WordListNamed(const std::string& name);

}  // namespace zelor::cli
