#include "cli/LoadList.h"

#include <iostream>

#include "settings/MessageCatalogue.h"

namespace zelor::cli {

std::optional<WordList> LoadListOrReport(const std::filesystem::path& file,
                                         std::uint8_t languageFlag) {
    WordList words;
    if (!words.LoadWordListFrom(file)) {
        std::cerr << "zelor-cli: cannot load the word list " << file.string()
                  << " (missing, unreadable or not a compiled word list)\n";
        return std::nullopt;
    }
    if (!words.HasWords()) {
        std::cerr << MessageText(2, languageFlag) << '\n';
        return std::nullopt;
    }
    return words;
}

}  // namespace zelor::cli
