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

// An anchor to walk from, with the ceiling of the plays the walk finds there.
struct WalkJob {
    int ceiling = 0;
    int line = 0;  // index into the plan's lines
    int anchor = 0;
};

// A play of all seven tiles, found by anagram lookup on one of the plan's lines.
struct LinePlay {
    int line = 0;
    BingoPlay play;
};

// The lines of the board that hold anchors, the walks to make from their
// anchors (highest ceiling first) and the plays of all seven tiles.
struct SearchPlan {
    std::vector<FastLine> lines;
    std::vector<WalkJob> walks;
    std::vector<LinePlay> bingos;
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
            const int ceiling = tools.ceiling.AnchorCeiling(line, p);
            if (ceiling >= 0) plan.walks.push_back(WalkJob{ceiling, l, p});
            if (bingos == nullptr) continue;
            for (const BingoPlay& play : bingos->PlaysAt(line, p))
                plan.bingos.push_back({l, play});
        }
    }
    std::stable_sort(plan.walks.begin(), plan.walks.end(),
                     [](const WalkJob& a, const WalkJob& b) { return a.ceiling > b.ceiling; });
    return plan;
}

// With a rack of seven tiles, the plays of all seven come from the anagram
// lookup: they are offered first, as they hold most of the best scores, and the
// walks look for plays of at most six. Then the anchors are walked best first,
// up to the first whose ceiling cannot enter the store: every later one has a
// lower ceiling still.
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
    for (const auto& [line, play] : plan.bingos) {
        offer.SetLine(plan.lines[line]);
        offer.Found(play.AsFound());
    }
    for (std::size_t i = 0; i < plan.walks.size(); ++i) {
        const WalkJob& job = plan.walks[i];
        if (request.Store.WouldReject(job.ceiling, request.KeepCount)) break;
        const FastLine& line = plan.lines[job.line];
        offer.SetLine(line);
        LineMoveGenerator(graph, tools.values, line, rack, tools.ceiling.TileLimit(), offer)
            .Run(job.anchor);
        if ((i + 1) % AnchorsBetweenEvents == 0) {
            observer.SetProgressPosition(1 +
                                         static_cast<int>(i * (LineCount - 1) / plan.walks.size()));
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
