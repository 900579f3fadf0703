#include "engine/FastSearch.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/FastBingos.h"
#include "engine/FastCeiling.h"
#include "engine/FastOffer.h"
#include "wordlist/AnagramIndex.h"

namespace zelor {
namespace {

constexpr int LineCount = 2 * BoardSize;  // rows then columns: the progress range
constexpr int AnchorsBetweenEvents = 16;  // anchors walked between two looks at the events
constexpr int MaxBlanks = 2;

FastRack RackOf(const SearchRequest& request) {
    FastRack rack;
    const int letters = std::min<int>(request.RackLetterCount, 15);
    for (int i = 0; i < letters; ++i) {
        const std::uint8_t code = request.RackCodes[i];
        if (code >= 65 && code <= 90) ++rack.counts[code - 64];
    }
    rack.blanks = std::min<int>(request.RackBlankCount, MaxBlanks);  // the request allows no more
    return rack;
}

TileSet RackLetters(const FastRack& rack) {
    TileSet letters = 0;
    for (Tile t = 1; t < TileCount; ++t) {
        if (rack.counts[t] > 0) letters |= 1u << t;
    }
    return letters;
}

// The letters a play may lay: the rack's, or any with a blank.
TileSet LayableLetters(const FastRack& rack) {
    return rack.blanks > 0 ? AllTiles : RackLetters(rack);
}

int TileCountOf(const FastRack& rack) {
    int tiles = rack.blanks;
    for (const int count : rack.counts)
        tiles += count;
    return tiles;
}

// An anchor to walk from, with the ceiling of the plays the walk finds there.
struct WalkJob {
    int ceiling = 0;
    int line = 0;  // index into the plan's lines
    int anchor = 0;
};

// The squares of plays of all seven tiles on one of the plan's lines, with
// the ceiling of their scores.
struct BingoJob {
    int ceiling = 0;
    int line = 0;
    BingoRange range;
};

// One search's work: the lines that hold anchors, the walks to make from their
// anchors, and, for a rack of exactly seven tiles with a blank, the ranges of
// squares where all seven may go, whose plays are found by anagram lookup (the
// walks then look for plays of at most six), each highest ceiling first.
// Without a blank the walk finds those plays for less than the lookups cost.
class SearchPlan {
  public:
    SearchPlan(SearchContext& context, const WordGraph& graph, const FastRack& rack,
               std::vector<FastLine> lines);

    // Offers the plays of all seven tiles first, as they hold most of the best
    // scores, then walks the anchors; both best first, up to the first whose
    // ceiling cannot enter the store: every later one has a lower ceiling still.
    // `betweenWalks` is called now and then with the share of walks done (0..1)
    // and ends the search when it returns false; then Run returns false too.
    template <typename Progress>
    bool Run(Progress&& betweenWalks);

  private:
    void AddBingoJobs(int line, const ScoreCeiling::BestValues& best);
    void OfferBingos(StoreOffer& offer) const;

    SearchContext& context_;
    const WordGraph& graph_;
    const FastRack& rack_;
    std::vector<FastLine> lines_;
    FastLetterValues values_;
    RackValues rackValues_;
    int walkTileLimit_ = BoardSize;
    std::optional<ScoreCeiling> ceiling_;
    std::vector<WalkJob> walks_;
    std::optional<BingoFinder> bingos_;
    std::vector<BingoJob> bingoJobs_;
};

SearchPlan::SearchPlan(SearchContext& context, const WordGraph& graph, const FastRack& rack,
                       std::vector<FastLine> lines)
    : context_(context),
      graph_(graph),
      rack_(rack),
      lines_(std::move(lines)),
      values_(LetterValuesOf(context.board)),
      rackValues_(rack.counts, rack.blanks, values_) {
    const AnagramIndex* anagrams = context.words.Anagrams();
    if (TileCountOf(rack) == BingoTiles && rack.blanks > 0 && anagrams != nullptr &&
        anagrams->Usable()) {
        bingos_.emplace(context.words.data(), *anagrams, rack, values_);
        walkTileLimit_ = BingoTiles - 1;
    }
    ceiling_.emplace(rackValues_, values_, RackLetters(rack), LayableLetters(rack),
                     context.request.Mode, walkTileLimit_);
    walks_.reserve(lines_.size() * BoardSize);
    for (int l = 0; l < static_cast<int>(lines_.size()); ++l) {
        const FastLine& line = lines_[l];
        const ScoreCeiling::BestValues best = ceiling_->LineBest(line);
        const ScoreCeiling::LineCeilings ceilings = ceiling_->AnchorCeilings(line, best);
        for (int p = 0; p < BoardSize; ++p) {
            if (ceilings[p] >= 0) walks_.push_back(WalkJob{ceilings[p], l, p});
        }
        if (bingos_) AddBingoJobs(l, best);
    }
    std::sort(walks_.begin(), walks_.end(), [](const WalkJob& a, const WalkJob& b) {
        return std::tie(b.ceiling, a.line, a.anchor) < std::tie(a.ceiling, b.line, b.anchor);
    });
    std::sort(bingoJobs_.begin(), bingoJobs_.end(), [](const BingoJob& a, const BingoJob& b) {
        return std::tie(b.ceiling, a.line, a.range.left) <
               std::tie(a.ceiling, b.line, b.range.left);
    });
}

void SearchPlan::AddBingoJobs(int line, const ScoreCeiling::BestValues& best) {
    BingoRanges ranges;
    const int count = BingoFinder::RangesOf(lines_[line], ranges);
    for (int i = 0; i < count; ++i) {
        const int ceiling =
            ceiling_->RangeCeiling(lines_[line], best, ranges[i].left, ranges[i].right);
        if (ceiling >= 0) bingoJobs_.push_back({ceiling, line, ranges[i]});
    }
}

void SearchPlan::OfferBingos(StoreOffer& offer) const {
    std::vector<BingoPlay> plays;
    for (const BingoJob& job : bingoJobs_) {
        if (offer.WouldReject(job.ceiling)) break;
        plays.clear();
        bingos_->PlaysIn(lines_[job.line], job.range, plays);
        offer.SetLine(lines_[job.line]);
        for (const BingoPlay& play : plays)
            offer.Found(play.AsFound());
    }
}

template <typename Progress>
bool SearchPlan::Run(Progress&& betweenWalks) {
    StoreOffer offer(context_, graph_, values_);
    LineMoveGenerator generator(graph_, values_, rack_, *ceiling_, offer);
    OfferBingos(offer);
    for (std::size_t i = 0; i < walks_.size(); ++i) {
        const WalkJob& job = walks_[i];
        if (offer.WouldReject(job.ceiling)) break;
        const FastLine& line = lines_[job.line];
        offer.SetLine(line);
        generator.Run(line, job.anchor);
        if ((i + 1) % AnchorsBetweenEvents != 0) continue;
        offer.OfferBest();  // the best score shows
        if (!betweenWalks(static_cast<double>(i + 1) / static_cast<double>(walks_.size()))) {
            offer.Flush();  // stopped: every line found so far stays
            return false;
        }
    }
    offer.Flush();
    return true;
}

// The empty board: row H with its centre square as the only anchor. Like the
// plain search it runs to its end and lets the events through once.
void SearchEmptyBoard(SearchContext& context, const WordGraph& graph, const FastRack& rack) {
    SearchObserver& observer = context.observer;
    const int maxLength = std::max(TileCountOf(rack), MinWordLength);
    observer.ProgressRange(MinWordLength, maxLength);
    SearchPlan(context, graph, rack, {EmptyBoardLine(context.board)}).Run([](double) {
        return true;
    });
    observer.Progress(maxLength);
    ReportBestScore(context);
    observer.LetUserAct();
}

// A board holding letters: every row, then every column, that holds an anchor.
// Between walks the progress moves, the best score shows and the events (the
// stop button) come through.
void SearchBoard(SearchContext& context, const WordGraph& graph, const FastRack& rack) {
    SearchObserver& observer = context.observer;
    observer.ProgressRange(1, LineCount);
    const bool ended =
        SearchPlan(context, graph, rack, AnchorLines(context.board, graph, LayableLetters(rack)))
            .Run([&](double share) {
                observer.Progress(1 + static_cast<int>(share * (LineCount - 1)));
                ReportBestScore(context);
                observer.LetUserAct();
                return !context.board.StopRequested;
            });
    if (!ended) return;  // stopped: the lines found so far stay
    observer.Progress(LineCount);
    ReportBestScore(context);
    observer.LetUserAct();
}

}  // namespace

void RunFastSearch(SearchContext& context, const WordGraph& graph) {
    context.request.Store.AdmissionScore = 0;
    const FastRack rack = RackOf(context.request);
    if (context.board.BoardLetterCount() == 0) {
        SearchEmptyBoard(context, graph, rack);
    } else {
        SearchBoard(context, graph, rack);
    }
}

}  // namespace zelor
