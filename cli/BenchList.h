// The word list zelor-cli bench searches when none is given: a small English
// list built into the tool (cli/BenchWords.txt), so that the bench checksum is
// the same on every machine and can be written down beside the code.
#pragma once

#include <optional>
#include <string_view>

#include "wordlist/WordList.h"

namespace zelor::cli {

// The built-in list's text: one word per line, in capitals.
std::string_view BenchWordsText();

// The built-in list compiled and loaded, or nothing after a message on standard
// error (no temporary folder could be written).
std::optional<WordList> LoadBenchList();

}  // namespace zelor::cli
