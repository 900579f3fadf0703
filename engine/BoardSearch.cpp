// The board searches, with and without blanks: one walk over the rows (words
// laid horizontally) then the columns (words laid vertically), in which every
// window of every length is filled from the word list, fitted on the board and
// scored. Blanks are data of the placement (which letters they play), not a
// separate path.
#include <algorithm>
#include <array>
#include <string>

#include "engine/BlankChoice.h"
#include "engine/CrossWord.h"
#include "engine/LetterMatch.h"
#include "engine/ReferenceSearch.h"
#include "engine/Scoring.h"
#include "engine/SearchSupport.h"

namespace zelor {
namespace {

constexpr int LineCount = 2 * BoardSize;  // rows then columns: the progress range
constexpr int DeadSquare = LetterCount;   // RejectCount of a square where no letter fits
constexpr std::size_t MaxPool = 2 * BoardSize;

// Rack letters and blanks of the search.
struct Rack {
    std::span<const std::uint8_t> letters;  // ascending codes
    int blanks = 0;
    int Tiles() const { return static_cast<int>(letters.size()) + blanks; }
};

// Positions of the line where a word may lie: inclusive, empty when lo > hi.
struct Span {
    int lo = BoardSize;
    int hi = -1;
};

// A run of L positions of one line, as the fit needs it.
struct Window {
    BoardLine line;
    int start = 0;
    int length = 0;
    std::array<std::uint8_t, BoardSize> letters{};  // board letter, 0 on an empty square
    std::array<std::uint8_t, BoardSize> points{};   // TileValues of the board letters
    std::array<SquareTraits, BoardSize> squares{};
    int boardLetters = 0;  // m
    std::array<std::uint8_t, MaxPool> pool{};
    std::size_t poolSize = 0;

    std::span<const std::uint8_t> Pool() const { return std::span(pool).first(poolSize); }
};

bool HoldsLetter(const BoardState& board, BoardLine line, int position) {
    const Square square = line.At(position);
    return InsideBoard(position) && board.HasLetter(square.column, square.row);
}

bool LineHasLetters(const BoardState& board, BoardLine line) {
    return InsideBoard(line.index) && SummaryOf(board, line).count > 0;
}

// The lines on either side of a line (off the board for the first and last).
std::array<BoardLine, 2> NeighbourLines(BoardLine line) {
    return {BoardLine{line.direction, line.index - 1}, BoardLine{line.direction, line.index + 1}};
}

bool NearLetters(const BoardState& board, BoardLine line) {
    const auto neighbours = NeighbourLines(line);
    return LineHasLetters(board, line) || LineHasLetters(board, neighbours[0]) ||
           LineHasLetters(board, neighbours[1]);
}

// Bounds of the windows: a word reaches at most `tiles` squares beyond the
// line's own letters, and covers with new tiles a square beside a letter of a
// neighbour line.
Span SearchSpan(const BoardState& board, BoardLine line, int tiles) {
    Span span;
    auto widen = [&span](int lo, int hi) {
        span.lo = std::min(span.lo, lo);
        span.hi = std::max(span.hi, hi);
    };
    if (LineHasLetters(board, line)) {
        const LineSummary own = SummaryOf(board, line);
        widen(own.first - tiles, own.last + tiles);
    }
    for (BoardLine neighbour : NeighbourLines(line)) {
        if (!LineHasLetters(board, neighbour)) continue;
        const LineSummary near = SummaryOf(board, neighbour);
        widen(near.first - tiles + 1, near.last + tiles - 1);
    }
    span.lo = std::max(span.lo, 0);
    span.hi = std::min(span.hi, BoardSize - 1);
    return span;
}

bool HasCrossNeighbour(const BoardState& board, BoardLine line, int position) {
    const BoardLine across = line.AcrossAt(position);
    return HoldsLetter(board, across, line.index - 1) || HoldsLetter(board, across, line.index + 1);
}

int RejectCountAt(const BoardState& board, BoardLine line, int position) {
    const Square square = line.At(position);
    return board.CacheAt(square.column,
                         square.row)[0][CacheFieldsOf(Across(line.direction)).rejectCount];
}

class BoardSearcher {
  public:
    BoardSearcher(SearchContext& context, Rack rack) : context_(context), rack_(rack) {}

    void Run() {
        SearchObserver& observer = context_.observer;
        observer.ProgressRange(1, LineCount);
        context_.request.Store.AdmissionScore = 0;
        int progress = 0;
        for (Direction direction : {Direction::Horizontal, Direction::Vertical}) {
            for (int index = 0; index < BoardSize; ++index) {
                observer.Progress(++progress);
                const BoardLine line{direction, index};
                if (NearLetters(board(), line) && !SearchLine(line)) return;
            }
        }
    }

  private:
    BoardState& board() { return context_.board; }

    // All lengths of one line; false when the user asked to stop.
    bool SearchLine(BoardLine line) {
        const Span span = SearchSpan(board(), line, rack_.Tiles());
        const int maxLength =
            std::max(MinWordLength, SummaryOf(board(), line).count + rack_.Tiles());
        for (int length = MinWordLength; length <= maxLength; ++length) {
            for (int start = span.lo; start + length - 1 <= span.hi;) {
                start = SearchWindow(line, start, length);
            }
            ReportBestScore(context_);
            context_.observer.LetUserAct();
            if (board().StopRequested) return false;
        }
        return true;
    }

    // Tries every word of the list in the window; returns the next start.
    int SearchWindow(BoardLine line, int start, int length) {
        if (HoldsLetter(board(), line, start - 1) || HoldsLetter(board(), line, start + length)) {
            return start + 1;
        }
        Window window{.line = line, .start = start, .length = length};
        for (int k = 0; k < length; ++k) {
            const int position = start + k;
            const Square square = line.At(position);
            const auto i = static_cast<std::size_t>(k);
            window.squares[i] = {board().Premium(square.column, square.row), true,
                                 HasCrossNeighbour(board(), line, position)};
            if (board().HasLetter(square.column, square.row)) {
                window.letters[i] = board().Letter(square.column, square.row);
                window.points[i] = board().TileValue(square.column, square.row);
                window.squares[i].empty = false;
                window.pool[window.poolSize++] = window.letters[i];
                ++window.boardLetters;
            } else if (RejectCountAt(board(), line, position) >= DeadSquare) {
                return position + 1;
            }
        }
        if (window.boardLetters == length) return start + 1;
        for (std::uint8_t letter : rack_.letters) {
            window.pool[window.poolSize++] = letter;
        }
        std::sort(window.pool.begin(), window.pool.begin() + window.poolSize);
        ScanWords(window);
        return start + 1;
    }

    void ScanWords(const Window& window) {
        const std::span<const std::uint8_t> pool = window.Pool();
        const auto length = static_cast<std::size_t>(window.length);
        const std::span<const std::uint8_t> section = SectionEntries(context_.words, window.length);
        const auto sectionOffset = section.data() - context_.words.data().data();
        for (std::size_t entry = 0; entry < section.size(); entry += 2 * length) {
            const auto key = section.subspan(entry, length);
            const auto word = section.subspan(entry + length, length);
            if (rack_.blanks == 0 && !pool.empty() && key[0] < pool[0]) continue;
            int matched = 0;
            if (!PoolCoversKey(key, pool, rack_.blanks, matched)) continue;
            const BlankMarks marks =
                matched < window.length ? ChooseBlanks(word, pool, window.squares) : BlankMarks{};
            const auto wordOffset = static_cast<std::int32_t>(sectionOffset + entry + length);
            FitAndOffer(window, word, marks, wordOffset);
        }
    }

    // Lays the word in the window with the blanks marked, checks its cross
    // words and offers it with its score.
    void FitAndOffer(const Window& window, std::span<const std::uint8_t> word,
                     const BlankMarks& marks, std::int32_t wordOffset) {
        WordScore mainWord;
        int crossSum = 0;
        bool connected = false;
        std::string blankText;
        for (int k = 0; k < window.length; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (window.letters[i] != 0) {
                mainWord.AddBoardTile(window.points[i]);
                if (word[i] != window.letters[i]) return;
                connected = true;
                continue;
            }
            const std::uint8_t letter = word[i];
            const int value = board().LetterValue(letter);
            const PremiumKind premium = window.squares[i].premium;
            if (marks[i]) AppendBlankIndex(blankText, k + 1);
            mainWord.AddNewTile(premium, marks[i] ? 0 : value);
            const int position = window.start + k;
            const CrossWordCheck cross = CheckCrossWord(
                context_.words, board(), window.line.AcrossAt(position), window.line.index, letter);
            if (cross.outcome == CrossOutcome::Invalid) return;
            if (cross.outcome == CrossOutcome::Valid) {
                crossSum += cross.score - (marks[i] ? value * LetterShare(premium) : 0);
                connected = true;
            }
        }
        if (!connected) return;
        const std::optional<int> score =
            WithAllTilesBonus(mainWord.Total() + crossSum, window.length - window.boardLetters,
                              context_.request.Mode);
        if (!score) return;
        OfferPlacement(context_, {*score, wordOffset, window.length, window.line.direction,
                                  window.line.At(window.start), blankText});
    }

    SearchContext& context_;
    Rack rack_;
};

Rack RackOf(const SearchContext& context, int letterCount, int blankCount) {
    const auto count = static_cast<std::size_t>(std::clamp(letterCount, 0, MaxRackTiles));
    return {std::span(context.request.RackCodes).first(count), blankCount};
}

}  // namespace

void BoardMoveSearch(SearchContext& context, int letterCount) {
    BoardSearcher(context, RackOf(context, letterCount, 0)).Run();
}

void BlankMoveSearch(SearchContext& context, int letterCount, int blankCount) {
    BoardSearcher(context, RackOf(context, letterCount, blankCount)).Run();
}

void TMyThread::Execute() {
    const SearchRequest& request = context_.request;
    BlankMoveSearch(context_, request.RackLetterCount, request.RackBlankCount);
}

}  // namespace zelor
