#include "RandomPositions.h"

#include <array>
#include <string_view>

#include "engine/BoardEdits.h"
#include "engine/SearchObserver.h"

namespace zelor::test {
namespace {

// Letters in the proportions of a usual bag of 98 lettered tiles.
constexpr std::string_view Bag =
    "AAAAAAAAABBCCDDDDEEEEEEEEEEEEFFGGGHHIIIIIIIIIJKLLLLMMNNNNNNOOOOOOOOPPQRRRRRRSSSSTTTTTTUUUUVVWW"
    "XYYZ";
constexpr std::array<int, 5> KeepCounts{5, 10, 15, 30, 50};
constexpr int ChancePercentOfOddTile = 10;

class LineCollector : public SearchObserver {
  public:
    void ResultLineKept(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

bool Neighbours(const BoardState& board, int c, int r) {
    constexpr std::array<std::array<int, 2>, 4> Steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (const auto& step : Steps) {
        const int nc = c + step[0];
        const int nr = r + step[1];
        if (nc >= 0 && nc < BoardSize && nr >= 0 && nr < BoardSize && board.HasLetter(nc, nr)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> ListedLines(const WordList& words, BoardState& board,
                                     const SearchCase& search, SearchEngine engine) {
    SearchRequest request;
    request.KeepCount = search.keepCount;
    request.Engine = engine;
    LineCollector collector;
    SearchContext context{words, board, request, collector};
    RunSearch(context, search.rack, search.sevenOfEight);
    return collector.lines;
}

void PositionMaker::PlayMoves(const WordList& words, BoardState& board, int moves) {
    board.NewGame();
    for (int move = 0; move < moves; ++move) {
        const SearchCase search{RandomRack(7, Uniform(0, 9) == 0 ? 1 : 0), false, 50};
        const std::vector<std::string> lines =
            ListedLines(words, board, search, SearchEngine::Fast);
        if (!lines.empty()) {
            PlaceResultLine(board, lines[Uniform(0, static_cast<int>(lines.size()) - 1)]);
        }
        if (board.BoardLetterCount() == 0) continue;
        if (Uniform(1, 100) <= ChancePercentOfOddTile) PutStrayTile(board);
        if (Uniform(1, 100) <= ChancePercentOfOddTile) ToggleRandomTile(board);
    }
}

std::string PositionMaker::RandomRack(int tiles, int blanks) {
    std::string rack(static_cast<std::size_t>(blanks), '?');
    while (static_cast<int>(rack.size()) < tiles) {
        rack += Bag[static_cast<std::size_t>(Uniform(0, static_cast<int>(Bag.size()) - 1))];
    }
    return rack;
}

SearchCase PositionMaker::RandomCase() {
    // Seven tiles, the usual rack, a third of the time.
    const int tiles = Uniform(0, 2) == 0 ? 7 : Uniform(1, 15);
    const int blanks = Uniform(0, std::min(2, tiles - 1));
    SearchCase search;
    search.rack = RandomRack(tiles, blanks);
    search.sevenOfEight = Uniform(0, 1) == 1;
    search.keepCount = KeepCounts[static_cast<std::size_t>(Uniform(0, KeepCounts.size() - 1))];
    return search;
}

// A random letter on an empty square beside a tile: the board then holds a run
// that need not be a word.
void PositionMaker::PutStrayTile(BoardState& board) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int c = Uniform(0, BoardSize - 1);
        const int r = Uniform(0, BoardSize - 1);
        if (board.HasLetter(c, r) || !Neighbours(board, c, r)) continue;
        const auto code = static_cast<std::uint8_t>(
            Bag[static_cast<std::size_t>(Uniform(0, static_cast<int>(Bag.size()) - 1))]);
        board.PutTile(c, r, code, board.LetterValue(code));
        return;
    }
}

// A tile switched between blank and valued, as a click on the board does.
void PositionMaker::ToggleRandomTile(BoardState& board) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int c = Uniform(0, BoardSize - 1);
        const int r = Uniform(0, BoardSize - 1);
        if (board.ToggleBlank(c, r)) return;
    }
}

}  // namespace zelor::test
