// Loading the word list named by --list, with the tool's one-line error messages.
#pragma once

#include <filesystem>
#include <optional>

#include "wordlist/WordList.h"

namespace zelor::cli {

// The loaded list, or nothing after a message on standard error: the file cannot
// be loaded, or it holds no word (message 2 of the catalogue, in languageFlag's
// language). The caller exits with ExitFailure when nothing comes back.
std::optional<WordList> LoadListOrReport(const std::filesystem::path& file,
                                         std::uint8_t languageFlag = 1);

}  // namespace zelor::cli
