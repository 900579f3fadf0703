#include "engine/FastSearch.h"

#include <algorithm>
#include <vector>

#include "engine/FastBingos.h"
#include "engine/FastCeiling.h"
#include "engine/FastOffer.h"
#include "wordlist/AnagramIndex.h"

#include <cstdio>
namespace zelor {
extern long g_steps, g_tries, g_reports;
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
    LineMoveGenerator(graph, values, line, rack, offer).Run(CentreSquare);
    observer.SetProgressPosition(maxLength);
    ShowBestScore(context);
    observer.ProcessPendingEvents();
}

// An anchor to search from: the plays of all seven tiles found there by
// anagram lookup, and the ceiling of the plays left to the graph walk.
struct AnchorJob {
    int ceiling = 0;      // of every play from the anchor
    int walkCeiling = 0;  // of the plays the walk finds; -1 when it finds none
    int line = 0;         // index into the 30 lines: rows then columns
    int anchor = 0;
    std::vector<BingoPlay> bingos;
};

// How the plays of a search are split between the anagram lookup and the walk.
struct SearchPlan {
    std::vector<FastLine> lines;
    std::vector<AnchorJob> jobs;  // highest ceiling first
    int walkTileLimit = BoardSize;
};

SearchPlan PlanSearch(const SearchContext& context, const WordGraph& graph, const FastRack& rack,
                      const TileValues& values) {
    SearchPlan plan;
    for (const Direction direction : {Direction::Horizontal, Direction::Vertical}) {
        for (int index = 0; index < BoardSize; ++index) {
            plan.lines.push_back(BuildFastLine(context.board, graph, BoardLine{direction, index}));
        }
    }
    int tiles = rack.blanks;
    for (const int count : rack.counts) tiles += count;
    const AnagramIndex* anagrams = context.words.Anagrams();
    const bool bingosApart = tiles == BingoTiles && anagrams != nullptr && anagrams->Usable();
    if (bingosApart) plan.walkTileLimit = BingoTiles - 1;
    const ScoreCeiling ceiling(rack, values, context.request.Mode, plan.walkTileLimit);
    const AnagramIndex noAnagrams;
    const BingoFinder bingos(context.words.data(), bingosApart ? *anagrams : noAnagrams, rack,
                             values);
    for (int l = 0; l < static_cast<int>(plan.lines.size()); ++l) {
        const FastLine& line = plan.lines[l];
        if (!line.hasAnchor) continue;
        for (int p = 0; p < BoardSize; ++p) {
            if (!line.squares[p].anchor) continue;
            AnchorJob job{0, ceiling.AnchorCeiling(line, p), l, p, {}};
            if (bingosApart) job.bingos = bingos.PlaysAt(line, p);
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
// enter the store: every later one has a lower ceiling still.
void SearchBoard(SearchContext& context, const WordGraph& graph, const FastRack& rack,
                 const TileValues& values) {
    SearchObserver& observer = context.observer;
    SearchRequest& request = context.request;
    observer.SetProgressRange(1, LineCount);
    observer.ShowWaitingCaption();
    const SearchPlan plan = PlanSearch(context, graph, rack, values);
    StoreOffer offer(context, graph, values);
    if (getenv("TRACE")) printf("SEARCH\n");
    for (std::size_t i = 0; i < plan.jobs.size(); ++i) {
        const AnchorJob& job = plan.jobs[i];
        if (request.Store.WouldReject(job.ceiling, request.KeepCount)) break;
        const FastLine& line = plan.lines[job.line];
        offer.SetLine(line);
        for (const BingoPlay& play : job.bingos) offer.Found(play.AsFound());
        long before = g_steps;
        if (job.walkCeiling >= 0 && !request.Store.WouldReject(job.walkCeiling, request.KeepCount)) {
            LineMoveGenerator(graph, values, line, rack, offer, plan.walkTileLimit).Run(job.anchor);
        }
        if (getenv("TRACE")) printf("anchor line %d pos %d ceiling %d walk %d bingos %zu admission %d size %zu steps %ld\n", job.line, job.anchor, job.ceiling, job.walkCeiling, job.bingos.size(), request.Store.AdmissionScore, request.Store.Size(), g_steps - before);
        if ((i + 1) % AnchorsBetweenEvents == 0) {
            observer.SetProgressPosition(1 + static_cast<int>(i * (LineCount - 1) / plan.jobs.size()));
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
    const TileValues values = TileValuesOf(context.board);
    if (context.board.BoardLetterCount == 0) {
        SearchEmptyBoard(context, graph, rack, values);
    } else {
        SearchBoard(context, graph, rack, values);
    }
}

}  // namespace zelor
