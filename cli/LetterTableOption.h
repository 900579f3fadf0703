// The --values option of solve and bench: which letter-value table scores the
// tiles, and the word-list index that goes with it.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "engine/BoardState.h"
#include "wordlist/WordList.h"

namespace zelor::cli {

// Adds --values to the command; `name` receives ods, sowpods, twl98 or
// zingarelli (any case) and keeps its default when the option is absent.
void AddLetterTableOption(CLI::App& command, std::string& name);

// The table of a name accepted by the option.
LetterTable LetterTableNamed(const std::string& name);

// A list named by its path stands for the list of its letter values, so that it
// counts as loaded.
WordListIndex ListIndexOf(LetterTable table);

}  // namespace zelor::cli
