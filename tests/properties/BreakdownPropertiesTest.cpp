// Random games on the small list of the search properties. Every line that a
// search lists gets a score breakdown whose parts add up to the line's score,
// whose main word is the line's own, whose cross words are exactly those that
// the rules of ReferenceRules find for the placement, with their scores, and
// whose bonus is there exactly when the placement lays seven tiles or more.
//
// ZELOR_PROPERTY_POSITIONS sets the number of positions (default 1000: without
// the brute-force enumeration a position costs little), and ZELOR_PROPERTY_SEED
// the seed of the games (default 1).
#include <gtest/gtest.h>

#include <random>

#include "engine/ScoreBreakdown.h"
#include "engine/SearchDispatch.h"
#include "engine/SearchRequest.h"
#include "tests/properties/RandomGames.h"
#include "tests/properties/ReferenceRules.h"

namespace zelor::properties {
namespace {

std::string WordText(const std::string& word, const std::string& position, int score) {
    return word + " " + position + " " + std::to_string(score);
}

int NewTileCount(const Grid& grid, const Placement& placement) {
    int count = 0;
    for (int i = 0; i < static_cast<int>(placement.word.size()); ++i) {
        const int c = placement.column + (placement.vertical ? 0 : i);
        const int r = placement.row + (placement.vertical ? i : 0);
        count += grid.Occupied(c, r) ? 0 : 1;
    }
    return count;
}

// What the run went through, to show that it reached the cases that matter.
struct Counts {
    int lines = 0;
    int crossWords = 0;
    int bonuses = 0;
};

// The faults of the breakdown of one listed line, found on the game's board.
std::vector<std::string> BreakdownFaults(const Game& game, const std::string& line,
                                         Counts& counts) {
    const std::optional<Placement> placement = ParseLine(line);
    const std::optional<ScoreBreakdown> breakdown = BreakDownScore(game.board, line);
    if (!placement || !breakdown) return {"no breakdown"};
    std::vector<std::string> faults;
    if (breakdown->Total() != placement->score) {
        faults.push_back("parts add up to " + std::to_string(breakdown->Total()));
    }
    const ScoredWord& main = breakdown->mainWord;
    const std::string position =
        PositionText(placement->vertical, placement->column, placement->row);
    if (main.word != placement->word || main.position != position) {
        faults.push_back("main word " + main.word + " " + main.position);
    }
    std::vector<std::string> expected, named;
    for (const CrossWord& cross : CrossWordsOf(game.grid, game.rules, *placement)) {
        const std::string crossPosition = PositionText(cross.vertical, cross.column, cross.row);
        expected.push_back(WordText(cross.text, crossPosition, cross.score));
    }
    for (const ScoredWord& cross : breakdown->crossWords)
        named.push_back(WordText(cross.word, cross.position, cross.score));
    if (named != expected) {
        faults.push_back("names " + testing::PrintToString(named) + " for the cross words " +
                         testing::PrintToString(expected));
    }
    const int bonus = NewTileCount(game.grid, *placement) >= 7 ? 50 : 0;
    if (breakdown->bonus != bonus) faults.push_back("bonus " + std::to_string(breakdown->bonus));
    counts.crossWords += static_cast<int>(named.size());
    counts.bonuses += breakdown->bonus > 0 ? 1 : 0;
    return faults;
}

TEST(BreakdownProperties, EveryListedLineIsExplainedWordByWord) {
    const auto positions = EnvironmentNumber("ZELOR_PROPERTY_POSITIONS", 1000);
    const auto seed = EnvironmentNumber("ZELOR_PROPERTY_SEED", 1);
    const Vocabulary vocabulary;
    ASSERT_TRUE(vocabulary.list.HasWords());
    Counts counts;
    auto searchPosition = [&](Game& game,
                              std::mt19937& random) -> std::optional<std::vector<std::string>> {
        const Rack rack = RandomRack(vocabulary, random);
        SearchRequest request;
        request.KeepCount = 50;
        LineCollector observer;
        SearchContext context{vocabulary.list, game.board, request, observer};
        RunSearch(context, rack.Text(), std::uniform_int_distribution<int>(0, 99)(random) < 25);
        for (const std::string& line : observer.lines) {
            ++counts.lines;
            for (const std::string& fault : BreakdownFaults(game, line, counts)) {
                ADD_FAILURE() << "'" << line << "': " << fault << "\nboard:\n"
                              << BoardText(game.grid);
            }
        }
        if (testing::Test::HasFailure()) return std::nullopt;
        return observer.lines;
    };
    const auto searched = PlayRandomGames(vocabulary, seed, positions, searchPosition);
    ASSERT_EQ(searched, positions) << "seed " << seed << ", after " << searched << " positions";
    std::cout << "explained " << counts.lines << " lines in " << searched << " positions (seed "
              << seed << "): " << counts.crossWords << " cross words, " << counts.bonuses
              << " bonuses\n";
}

}  // namespace
}  // namespace zelor::properties
