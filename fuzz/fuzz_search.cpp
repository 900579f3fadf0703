// A search on an arbitrary board (letters and blanks anywhere, words or not)
// with an arbitrary rack text, on a small list. Input: one byte of options (kept
// lines, 7/8 box, letter values), the rack text up to an escaped end (as
// FuzzedDataProvider reads strings), then the squares row by row: 'A'-'Z' a
// tile, 'a'-'z' a blank, a line end skipped, anything else an empty square.
//
// The results list must hold against the rules written out for the property
// tests, a second search on the same board (with the cache filled) must list the
// same lines, and every engine of the build must list the same lines.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "CompiledFile.h"
#include "engine/SearchRequest.h"
#include "fuzz/FuzzSupport.h"
#include "tests/properties/ResultChecks.h"

namespace zelor::fuzz {
namespace {

namespace rules = zelor::properties;

// Two-letter words around common letters so that many placements touch a tile,
// longer words with repeated letters and anagrams, up to 15 letters.
constexpr std::string_view WordText =
    "AA AB AD AE AN AS AT BA DA DE EA ED EN ES ET NA NE SA SE TA TE ZA ABS BAD BED DAB NET TEN "
    "SEA TEA EAT ATE ZED BEAD BADE SEAT EATS TEAS EAST NEAT ANTE ZEDS BEADS BASTE BEAST BEATS "
    "STANE ABASED SEDATE SEATED BANNED DEBATES ABSENTED STANDEES ZEBRASES ABSENTEES DEADBEATS "
    "ANTEATERS BESTNESSES DEADNESSES ABSENTNESS BEATENNESSES ZEBRADEADNESS DEBATEABLENESS "
    "STANDEEABSENTED";

std::vector<std::string> SplitWords() {
    std::vector<std::string> words(1);
    for (char c : WordText) {
        if (c == ' ') {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    return words;
}

const std::vector<std::string> Words = SplitWords();

const WordList& SmallList() {
    static const WordList list = [] {
        WordList words;
        Require(words.LoadWordListFrom(WriteScratchFile("words", test::CompiledFileBytes(Words))),
                "the small list loads");
        words.index = WordListIndex::Sowpods;
        return words;
    }();
    return list;
}

const rules::Rules& BaseRules() {
    static const rules::Rules base = [] {
        rules::Rules r;
        r.words.insert(Words.begin(), Words.end());
        return r;
    }();
    return base;
}

struct Collector : SearchObserver {
    std::vector<std::string> lines;
    std::vector<int> messages;
    void ResultLineKept(const std::string& line) override { lines.push_back(line); }
    void SearchRefused(int number) override { messages.push_back(number); }
};

Collector Search(BoardState& board, SearchEngine engine, const std::string& rack, bool box,
                 int keepCount) {
    SearchRequest request;
    request.KeepCount = keepCount;
    request.Engine = engine;
    Collector observer;
    SearchContext context{SmallList(), board, request, observer};
    RunSearch(context, rack, box);
    return observer;
}

void PutSquares(const std::string& squares, BoardState& board) {
    int square = 0;
    for (char mark : squares) {
        if (square == BoardSize * BoardSize) break;
        if (mark == '\n' || mark == '\r') continue;
        const int c = square % BoardSize, r = square / BoardSize;
        ++square;
        if (mark >= 'A' && mark <= 'Z') board.PutTile(c, r, mark, board.LetterValue(mark));
        if (mark >= 'a' && mark <= 'z') board.PutTile(c, r, mark - 'a' + 'A', 0);
    }
}

// The same position for the written-out rules.
rules::Grid GridOf(const BoardState& board) {
    rules::Grid grid;
    for (int c = 0; c < BoardSize; ++c) {
        for (int r = 0; r < BoardSize; ++r) {
            if (board.HasLetter(c, r))
                grid.at(c, r) = {static_cast<char>(board.Letter(c, r)), board.TileValue(c, r)};
        }
    }
    return grid;
}

rules::Rack RackOf(const std::string& text) {
    rules::Rack rack;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') ++rack.letters[c - 'A'];
        if (c == '?') ++rack.blanks;
    }
    return rack;
}

void CheckLines(const BoardState& board, const std::string& rackText, bool box, int keepCount,
                const std::vector<std::string>& lines) {
    rules::Rules r = BaseRules();
    std::copy(board.ActiveLetterValues().begin(), board.ActiveLetterValues().end(),
              r.letterValues.begin());
    for (int i = 0; i < BoardSize * BoardSize; ++i)
        r.premiums[i] = static_cast<int>(board.PremiumMap()[i]);
    const rules::Rack rack = RackOf(rackText);
    r.sevenOfEight = box && rack.TileCount() <= 8;
    const auto faults = rules::CheckResultLines(GridOf(board), rack, r, lines, keepCount);
    for (const std::string& fault : faults)
        std::fprintf(stderr, "%s\n", fault.c_str());
    Require(faults.empty(), "the results list holds against the rules");
}

}  // namespace
}  // namespace zelor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace zelor;
    using namespace zelor::fuzz;
    constexpr std::array<int, 5> KeepCounts{5, 10, 15, 30, 50};
    FuzzedDataProvider input(bytes, size);
    const auto options = input.ConsumeIntegral<std::uint8_t>();
    const int keepCount = KeepCounts[(options & 7) % KeepCounts.size()];
    const bool box = (options & 8) != 0;
    const std::string rack = input.ConsumeRandomLengthString(24);
    BoardState board;
    board.SelectLetterValues(static_cast<WordListIndex>((options >> 4) & 3));
    PutSquares(input.ConsumeRemainingBytesAsString(), board);

    BoardState firstBoard = board;
    const Collector first = Search(firstBoard, SearchEngine::Reference, rack, box, keepCount);
    Require(first.messages.size() == (RackMessageNumber(ReadRack(rack)) != 0 ? 1u : 0u),
            "a message exactly for a refused rack");
    if (!first.messages.empty()) return 0;
    CheckLines(board, rack, box, keepCount, first.lines);
    Require(Search(firstBoard, SearchEngine::Reference, rack, box, keepCount).lines == first.lines,
            "a second search with the cache filled lists the same lines");
    BoardState fastBoard = board;
    Require(Search(fastBoard, SearchEngine::Fast, rack, box, keepCount).lines == first.lines,
            "the fast search lists the reference search's lines");
    return 0;
}
