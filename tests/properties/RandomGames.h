// Random games on a small word list for the property tests: the list, a new
// game with random letter values, random racks, and the engine's board kept
// beside the reference grid as moves are played.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/BoardState.h"
#include "engine/SearchObserver.h"
#include "tests/properties/ReferenceRules.h"
#include "wordlist/WordList.h"

namespace zelor::properties {

// A number from the environment, or the fallback when it is not set.
std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback);

// The small list, as a set for the rules and as the file the searches load.
struct Vocabulary {
    std::set<std::string> set;
    std::vector<std::string> all;
    std::vector<std::string> longOnes;  // 7 letters or more
    WordList list;

    Vocabulary();
};

// One game: the engine's board and the reference grid kept side by side.
struct Game {
    Rules rules;
    Grid grid;
    BoardState board;

    void PlayOnBoth(const Placement& placement);
};

// A new game with random letter values (zero included) on the standard premiums.
Game NewGame(const Vocabulary& vocabulary, std::mt19937& random);

// Random tiles, or often the letters of a listed word (a long one, maybe short
// of the letter that the board could supply) so that long plays and the bonus
// come up too.
Rack RandomRack(const Vocabulary& vocabulary, std::mt19937& random);

// The grid as the rows of a board file, for the failure messages.
std::string BoardText(const Grid& grid);

// The lines that the searches of one position listed, or nothing when they
// went wrong and the games must stop.
using PositionSearch =
    std::function<std::optional<std::vector<std::string>>(Game& game, std::mt19937& random)>;

// Plays random games from the seed until `positions` positions have been
// searched: each game starts new and ends after four searches in a row that
// list nothing; after each search a random listed line is played. Returns the
// number of positions searched, fewer when a search stopped the games.
std::uint64_t PlayRandomGames(const Vocabulary& vocabulary, std::uint64_t seed,
                              std::uint64_t positions, const PositionSearch& search);

struct LineCollector : SearchObserver {
    std::vector<std::string> lines;
    std::vector<int> messages;
    void ResultLineKept(const std::string& line) override { lines.push_back(line); }
    void SearchRefused(int number) override { messages.push_back(number); }
};

}  // namespace zelor::properties
