// Files of a test's installation folder: the program's own images and help
// pages (the repository's assets/), copied as the set-up does, and compiled
// word lists made from a few words.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "wordlist/Compiler.h"
#include "wordlist/WordList.h"

namespace zelor::test {

inline void InstallAssets(const std::filesystem::path& installFolder) {
    for (const auto& entry : std::filesystem::directory_iterator(ZELOR_ASSETS_DIR)) {
        const auto extension = entry.path().extension();
        if (extension != ".bmp" && extension != ".html") continue;
        std::filesystem::copy_file(entry.path(), installFolder / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

// Compiles the words (capitals, any separator) into the list file of `index`.
inline bool InstallWordList(const std::filesystem::path& installFolder, WordListIndex index,
                            std::string_view words) {
    WordList scratch;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(words.data()),
                                              words.size());
    return CompileWordList(bytes, installFolder / WordListFileName(index), scratch).outcome ==
           CompileOutcome::Written;
}

}  // namespace zelor::test
