// The search request: the rack read from the rack field, the mode, the number of
// results kept, and the store of the best lines found. RunSearch validates the
// rack, runs exactly one search and hands the kept lines to the observer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BoardState.h"
#include "engine/ResultStore.h"
#include "engine/SearchObserver.h"
#include "wordlist/WordList.h"

namespace zelor {

enum class SearchMode : std::uint8_t { Normal, SevenOfEight };
enum class SearchEngine : std::uint8_t { Reference, Fast };

struct SearchRequest {
    std::array<std::uint8_t, 16> RackCodes{};  // rack letters A-Z, ascending; no blanks
    std::uint8_t RackLetterCount = 0;          // 1..MaxRackTiles
    std::uint8_t RackBlankCount = 0;           // 0..MaxRackBlanks
    SearchMode Mode = SearchMode::Normal;
    int KeepCount = 30;  // 5, 10, 15, 30 or 50 from the settings
    SearchEngine Engine = SearchEngine::Fast;
    ResultStore Store;
};

// Everything one search reads and writes. The owner keeps one of each for the run.
struct SearchContext {
    const WordList& words;
    BoardState& board;
    SearchRequest& request;
    SearchObserver& observer;
};

// The letters and blanks read from a rack text: '?' counts a blank, A-Z are
// kept in their order, every other character is dropped.
struct RackReading {
    std::string letters;
    int blanks = 0;
};
RackReading ReadRack(std::string_view rackText);

// The number of the message that refuses this rack (1 too many blanks, 3 no
// letter, 4 more than 15 tiles, checked in that order), or 0 when it is accepted.
int RackMessageNumber(const RackReading& rack);

// Tells the observer the best score kept so far; nothing while the store is empty.
void ReportBestScore(SearchContext& context);

// Runs a search for the rack text (as typed: '?' blanks, A-Z letters, anything
// else dropped) with the 7/8 box state. Messages 2, 1, 3, 4 for a refused request.
void RunSearch(SearchContext& context, std::string_view rackText, bool sevenOfEightBox);

}  // namespace zelor
