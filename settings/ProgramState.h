// The state of the running program, one instance owned by the program entry and
// handed by reference to every window: the word list in memory, the game on the
// board, the search request and the interface language. Tests build their own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/BoardState.h"
#include "engine/SearchRequest.h"
#include "wordlist/WordList.h"

namespace zelor {

struct ProgramState {
    // The settings' start values: SOWPODS, English, 30 results (the stored
    // settings, when read, replace them).
    explicit ProgramState(InstallFolders folders) : words(std::move(folders)) {
        words.index = WordListIndex::Sowpods;
    }

    // The folder the program writes into (the user's installation folder).
    const std::filesystem::path& installFolder() const { return words.folders().user(); }
    // Where the installation file `name` is read from.
    std::filesystem::path installedFile(std::string_view name) const {
        return words.folders().Find(name);
    }

    WordList words;
    BoardState board;
    SearchRequest request;          // request.KeepCount is the "mots" setting
    std::uint8_t LanguageFlag = 1;  // 0 French, 1 English
    int ZoomPercent = 100;          // the board window's zoom, one of the zoom steps
};

}  // namespace zelor
