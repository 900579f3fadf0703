#include "engine/FastSearch.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/FastBingos.h"
#include "engine/FastCeiling.h"
#include "engine/FastOffer.h"
#include "wordlist/AnagramIndex.h"

namespace zelor {
namespace {

constexpr int LineCount = 2 * BoardSize;  // rows then columns: the progress range
constexpr int AnchorsBetweenEvents = 16;  // anchors searched between two looks at the events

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

TileSet UsableTiles(const FastRack& rack) {
    if (rack.blanks > 0) return AllTiles;
    TileSet usable = 0;
    for (Tile t = 1; t < TileCount; ++t) {
        if (rack.counts[t] > 0) usable |= 1u << t;
    }
    return usable;
}

// What one search needs besides the board: the rack, its values and the
// ceilings of the plays the walk looks for.
struct SearchTools {
    SearchTools(const SearchContext& context, const FastRack& rack, int tileLimit)
        : values(TileValuesOf(context.board)),
          rackValues(rack.counts, rack.blanks, values),
          ceiling(rackValues, context.request.Mode, tileLimit, UsableTiles(rack)) {}

    TileValues values;
    RackValues rackValues;
    ScoreCeiling ceiling;
};

void SearchEmptyBoard(SearchContext& context, const WordGraph& graph, const FastRack& rack) {
    SearchObserver& observer = context.observer;
    const SearchRequest& request = context.request;
    const int maxLength = std::max(request.RackLetterCount + request.RackBlankCount, 2);
    observer.SetProgressRange(2, maxLength);
    observer.ShowWaitingCaption();
    const SearchTools tools(context, rack, BoardSize);
    const FastLine line = EmptyBoardLine(context.board);
    StoreOffer offer(context, graph, tools.values);
    offer.SetLine(line);
    LineMoveGenerator(graph, tools.values, line, rack, tools.ceiling.TileLimit(), offer)
        .Run(CentreSquare);
    observer.SetProgressPosition(maxLength);
    ShowBestScore(context);
    observer.ProcessPendingEvents();
}

// An anchor to search from: the plays of all seven tiles found there by
// anagram lookup, and the ceiling of the plays left to the graph walk.
struct AnchorJob {
    int ceiling = 0;      // of every play from the anchor
    int walkCeiling = 0;  // of the plays the walk finds; -1 when it finds none
    int line = 0;         // index into the lines below
    int anchor = 0;
    std::vector<BingoPlay> bingos;
};

// The lines of the board that hold anchors, and their anchors, highest ceiling first.
struct SearchPlan {
    std::vector<FastLine> lines;
    std::vector<AnchorJob> jobs;
};

SearchPlan PlanSearch(const SearchContext& context, const WordGraph& graph,
                      const SearchTools& tools, const BingoFinder* bingos) {
    SearchPlan plan;
    for (const Direction direction : {Direction::Horizontal, Direction::Vertical}) {
        for (int index = 0; index < BoardSize; ++index) {
            FastLine line = BuildFastLine(context.board, graph, BoardLine{direction, index});
            if (line.hasAnchor) plan.lines.push_back(line);
        }
    }
    for (int l = 0; l < static_cast<int>(plan.lines.size()); ++l) {
        const FastLine& line = plan.lines[l];
        for (int p = 0; p < BoardSize; ++p) {
            if (!line.squares[p].anchor) continue;
            AnchorJob job{0, tools.ceiling.AnchorCeiling(line, p), l, p, {}};
            if (bingos != nullptr) job.bingos = bingos->PlaysAt(line, p);
            job.ceiling = job.walkCeiling;
            for (const BingoPlay& play : job.bingos) {
                job.ceiling = std::max(job.ceiling, play.Ceiling());
            }
            if (job.ceiling >= 0) plan.jobs.push_back(std::move(job));
        }
    }
    std::stable_sort(plan.jobs.begin(), plan.jobs.end(),
                     [](const AnchorJob& a, const AnchorJob& b) { return a.ceiling > b.ceiling; });
    return plan;
}

// Searches the anchors best first and stops at the first whose ceiling cannot
// enter the store: every later one has a lower ceiling still. With a rack of
// seven tiles the plays of all seven come from the anagram lookup and the walk
// looks for plays of at most six.
void SearchBoard(SearchContext& context, const WordGraph& graph, const FastRack& rack) {
    SearchObserver& observer = context.observer;
    SearchRequest& request = context.request;
    observer.SetProgressRange(1, LineCount);
    observer.ShowWaitingCaption();
    int tiles = rack.blanks;
    for (const int count : rack.counts)
        tiles += count;
    const AnagramIndex* anagrams = context.words.Anagrams();
    const bool bingosApart = tiles == BingoTiles && anagrams != nullptr && anagrams->Usable();
    const SearchTools tools(context, rack, bingosApart ? BingoTiles - 1 : BoardSize);
    std::optional<BingoFinder> bingos;
    if (bingosApart) bingos.emplace(context.words.data(), *anagrams, rack, tools.values);
    const SearchPlan plan = PlanSearch(context, graph, tools, bingos ? &*bingos : nullptr);

    StoreOffer offer(context, graph, tools.values);
    for (std::size_t i = 0; i < plan.jobs.size(); ++i) {
        const AnchorJob& job = plan.jobs[i];
        if (request.Store.WouldReject(job.ceiling, request.KeepCount)) break;
        const FastLine& line = plan.lines[job.line];
        offer.SetLine(line);
        for (const BingoPlay& play : job.bingos)
            offer.Found(play.AsFound());
        if (job.walkCeiling >= 0 &&
            !request.Store.WouldReject(job.walkCeiling, request.KeepCount)) {
            LineMoveGenerator(graph, tools.values, line, rack, tools.ceiling.TileLimit(), offer)
                .Run(job.anchor);
        }
        if ((i + 1) % AnchorsBetweenEvents == 0) {
            observer.SetProgressPosition(1 +
                                         static_cast<int>(i * (LineCount - 1) / plan.jobs.size()));
            ShowBestScore(context);
            observer.ProcessPendingEvents();
            if (context.board.StopRequested) return;
        }
    }
    observer.SetProgressPosition(LineCount);
    ShowBestScore(context);
    observer.ProcessPendingEvents();
}

}  // namespace

void RunFastSearch(SearchContext& context, const WordGraph& graph) {
    context.request.Store.AdmissionScore = 0;
    const FastRack rack = RackOf(context.request);
    if (context.board.BoardLetterCount == 0) {
        SearchEmptyBoard(context, graph, rack);
    } else {
        SearchBoard(context, graph, rack);
    }
}

}  // namespace zelor
