#include "engine/SearchRequest.h"

#include <algorithm>

#include "engine/SearchDispatch.h"
#include "wordlist/LetterCodes.h"

namespace zelor {
namespace {

constexpr int SevenOfEightTiles = AllTilesCount + 1;
constexpr int NoListMessage = 2;

// Sorted rack letters into the request's codes and counts.
void StoreRack(SearchRequest& request, const RackReading& rack) {
    const std::string sorted = SortLetters(rack.letters);
    request.RackCodes = {};
    for (std::size_t i = 0; i < sorted.size(); ++i)
        request.RackCodes[i] = EncodeLetter(sorted[i]);
    request.RackLetterCount = static_cast<std::uint8_t>(sorted.size());
    request.RackBlankCount = static_cast<std::uint8_t>(rack.blanks);
}

}  // namespace

RackReading ReadRack(std::string_view rackText) {
    RackReading rack;
    for (char c : rackText) {
        if (c == '?') {
            ++rack.blanks;
        } else if (IsCapital(c)) {
            rack.letters += c;
        }
    }
    return rack;
}

int RackMessageNumber(const RackReading& rack) {
    if (rack.blanks > MaxRackBlanks) return 1;
    if (rack.letters.empty()) return 3;
    if (static_cast<int>(rack.letters.size()) + rack.blanks > MaxRackTiles) return 4;
    return 0;
}

void ReportBestScore(SearchContext& context) {
    const ResultStore& store = context.request.Store;
    if (store.Empty()) return;
    context.observer.BestScore(std::to_string(store.Entries().rbegin()->score));
}

void RunSearch(SearchContext& context, std::string_view rackText, bool sevenOfEightBox) {
    SearchObserver& observer = context.observer;
    SearchRequest& request = context.request;
    // 1. A list must be loaded.
    if (!context.words.IsLoaded()) {
        observer.SearchRefused(NoListMessage);
        return;
    }
    // 2-3. Reset the stop flag.
    context.board.StopRequested = false;
    observer.SearchRequested();
    // 4-5. Read and validate the rack.
    const RackReading rack = ReadRack(rackText);
    if (const int message = RackMessageNumber(rack); message != 0) {
        observer.SearchRefused(message);
        return;
    }
    // 6. The mode.
    const int tiles = static_cast<int>(rack.letters.size()) + rack.blanks;
    request.Mode = sevenOfEightBox && tiles <= SevenOfEightTiles ? SearchMode::SevenOfEight
                                                                 : SearchMode::Normal;
    // 7. Clear the lists and the best score.
    observer.SearchStarted();
    request.Store.Clear();
    // 8. Store the sorted rack.
    StoreRack(request, rack);
    // 9. One search.
    RunOneSearch(context);
    // 10-11. The kept lines, best first, then the results caption.
    const auto& entries = request.Store.Entries();
    std::for_each(entries.rbegin(), entries.rend(), [&observer](const ResultStore::Entry& entry) {
        observer.ResultLineKept(entry.line);
    });
    observer.SearchDone();
}

}  // namespace zelor
