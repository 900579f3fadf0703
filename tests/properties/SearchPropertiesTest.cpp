// Random games on a small word list. At every position a search runs with a
// random rack, and each of its lines is held against the rules written out in
// ReferenceRules: a valid placement with the rack's tiles and the score that the
// line states. A brute-force enumeration of every placement then shows that no
// placement that belongs in the list is missing.
//
// ZELOR_PROPERTY_POSITIONS sets the number of positions (default 150), and
// ZELOR_PROPERTY_SEED the seed of the games (default 1).
#include <gtest/gtest.h>

#include <random>

#include "engine/SearchRequest.h"
#include "tests/properties/RandomGames.h"
#include "tests/properties/ReferenceRules.h"
#include "tests/properties/ResultChecks.h"

namespace zelor::properties {
namespace {

// What the run went through, to show that it reached the cases that matter.
struct Counts {
    int positions = 0;
    int lines = 0;
    int linesWithBlanks = 0;
    int linesOfSevenTiles = 0;

    void Add(const Grid& grid, const std::vector<std::string>& listed) {
        ++positions;
        for (const std::string& line : listed) {
            const Placement placement = *ParseLine(line);
            int covered = 0;
            for (int i = 0; i < static_cast<int>(placement.word.size()); ++i) {
                const int c = placement.column + (placement.vertical ? 0 : i);
                const int r = placement.row + (placement.vertical ? i : 0);
                covered += grid.Occupied(c, r) ? 0 : 1;
            }
            ++lines;
            linesWithBlanks += placement.blankIndexes.empty() ? 0 : 1;
            linesOfSevenTiles += covered >= 7 ? 1 : 0;
        }
    }
};

// Runs one search with this engine and returns whether its lines hold.
bool SearchAndCheck(const WordList& list, Game& game, SearchEngine engine, const Rack& rack,
                    bool box, int keepCount, std::vector<std::string>& lines) {
    SearchRequest request;
    request.KeepCount = keepCount;
    request.Engine = engine;
    LineCollector observer;
    SearchContext context{list, game.board, request, observer};
    RunSearch(context, rack.Text(), box);
    lines = observer.lines;
    std::vector<std::string> faults =
        CheckResultLines(game.grid, rack, game.rules, lines, keepCount);
    if (!observer.messages.empty())
        faults.push_back("message " + std::to_string(observer.messages[0]));
    for (const std::string& fault : faults) {
        ADD_FAILURE() << (engine == SearchEngine::Fast ? "fast" : "reference") << " search, rack "
                      << rack.Text() << (box ? " (7/8 box)" : "") << ", keep " << keepCount << ": "
                      << fault << "\nboard:\n"
                      << BoardText(game.grid);
    }
    return faults.empty();
}

TEST(SearchProperties, ListedLinesAreValidAndNoBetterPlacementIsMissing) {
    const auto positions = EnvironmentNumber("ZELOR_PROPERTY_POSITIONS", 150);
    const auto seed = EnvironmentNumber("ZELOR_PROPERTY_SEED", 1);
    const Vocabulary vocabulary;
    ASSERT_TRUE(vocabulary.list.HasWords());
    constexpr std::array<int, 5> KeepCounts{5, 10, 15, 30, 50};
    Counts counts;
    auto searchPosition = [&](Game& game,
                              std::mt19937& random) -> std::optional<std::vector<std::string>> {
        std::uniform_int_distribution<int> percent(0, 99);
        const Rack rack = RandomRack(vocabulary, random);
        const bool box = percent(random) < 25;
        game.rules.sevenOfEight = box && rack.TileCount() <= 8;
        const int keepCount = KeepCounts[percent(random) % KeepCounts.size()];
        std::vector<std::string> lines;
        for (SearchEngine engine : {SearchEngine::Reference, SearchEngine::Fast}) {
            if (!SearchAndCheck(vocabulary.list, game, engine, rack, box, keepCount, lines)) {
                return std::nullopt;
            }
        }
        counts.Add(game.grid, lines);
        return lines;
    };
    const auto searched = PlayRandomGames(vocabulary, seed, positions, searchPosition);
    ASSERT_EQ(searched, positions) << "seed " << seed << ", after " << searched << " positions";
    std::cout << "checked " << counts.positions << " positions (seed " << seed
              << "): " << counts.lines << " lines, " << counts.linesWithBlanks << " with blanks, "
              << counts.linesOfSevenTiles << " of 7 tiles or more\n";
    RecordProperty("positions", counts.positions);
}

}  // namespace
}  // namespace zelor::properties
