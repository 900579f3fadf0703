#include "engine/FastSearch.h"

#include <algorithm>

#include "engine/FastOffer.h"

namespace zelor {
namespace {

constexpr int LineCount = 2 * BoardSize;  // rows then columns: the progress range

FastRack RackOf(const SearchRequest& request) {
    FastRack rack;
    const int letters = std::min<int>(request.RackLetterCount, 15);
    for (int i = 0; i < letters; ++i) {
        const std::uint8_t code = request.RackCodes[i];
        if (code >= 65 && code <= 90) ++rack.counts[code - 64];
    }
    rack.blanks = request.RackBlankCount;
    return rack;
}

void SearchEmptyBoard(SearchContext& context, const WordGraph& graph, const FastRack& rack,
                      const TileValues& values) {
    SearchObserver& observer = context.observer;
    const SearchRequest& request = context.request;
    const int maxLength = std::max(request.RackLetterCount + request.RackBlankCount, 2);
    observer.SetProgressRange(2, maxLength);
    observer.ShowWaitingCaption();
    const FastLine line = EmptyBoardLine(context.board);
    StoreOffer offer(context, graph, values);
    offer.SetLine(line);
    LineMoveGenerator(graph, values, line, rack, offer).Run();
    observer.SetProgressPosition(maxLength);
    ShowBestScore(context);
    observer.ProcessPendingEvents();
}

void SearchBoard(SearchContext& context, const WordGraph& graph, const FastRack& rack,
                 const TileValues& values) {
    SearchObserver& observer = context.observer;
    observer.SetProgressRange(1, LineCount);
    observer.ShowWaitingCaption();
    StoreOffer offer(context, graph, values);
    int progress = 0;
    for (const Direction direction : {Direction::Horizontal, Direction::Vertical}) {
        for (int index = 0; index < BoardSize; ++index) {
            observer.SetProgressPosition(++progress);
            const FastLine line = BuildFastLine(context.board, graph, BoardLine{direction, index});
            if (!line.hasAnchor) continue;
            offer.SetLine(line);
            LineMoveGenerator(graph, values, line, rack, offer).Run();
            ShowBestScore(context);
            observer.ProcessPendingEvents();
            if (context.board.StopRequested) return;
        }
    }
}

}  // namespace

void RunFastSearch(SearchContext& context, const WordGraph& graph) {
    context.request.Store.AdmissionScore = 0;
    const FastRack rack = RackOf(context.request);
    const TileValues values = TileValuesOf(context.board);
    if (context.board.BoardLetterCount == 0) {
        SearchEmptyBoard(context, graph, rack, values);
    } else {
        SearchBoard(context, graph, rack, values);
    }
}

}  // namespace zelor
