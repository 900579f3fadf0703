// Random games on a small word list. At every position a search runs with a
// random rack, and each of its lines is held against the rules written out in
// ReferenceRules: a valid placement with the rack's tiles and the score that the
// line states. A brute-force enumeration of every placement then shows that no
// placement that belongs in the list is missing.
//
// ZELOR_PROPERTY_POSITIONS sets the number of positions (default 150), and
// ZELOR_PROPERTY_SEED the seed of the games (default 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>

#include "CompiledFile.h"
#include "engine/SearchRequest.h"
#include "tests/properties/ReferenceRules.h"
#include "tests/properties/ResultChecks.h"

namespace zelor::properties {
namespace {

constexpr std::string_view Vowels = "AEIOU";
constexpr std::string_view Consonants = "NRSTLDCMPBGH";
// The letters of racks and longer words, common ones repeated.
constexpr std::string_view LetterDraw = "AAAEEEEIIIOOUNNRRSSTTLLDCMPBGHKZ";

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

char Pick(std::string_view from, std::mt19937& random) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

// Every vowel-consonant pair in both orders, so that many placements touch the
// board, then random longer words.
std::set<std::string> MakeWords() {
    std::set<std::string> words;
    for (char v : Vowels) {
        for (char c : Consonants.substr(0, 6)) {
            words.insert({v, c});
            words.insert({c, v});
        }
    }
    std::mt19937 random(7);
    const std::map<int, int> countByLength{{3, 120}, {4, 100}, {5, 70}, {6, 40},
                                           {7, 30},  {8, 20},  {9, 8},  {10, 4}};
    for (const auto& [length, count] : countByLength) {
        for (int k = 0; k < count; ++k) {
            std::string word;
            for (int i = 0; i < length; ++i)
                word += Pick(i % 2 ? Vowels : LetterDraw, random);
            words.insert(word);
        }
    }
    return words;
}

struct LineCollector : SearchObserver {
    std::vector<std::string> lines;
    std::vector<int> messages;
    void ResultLineKept(const std::string& line) override { lines.push_back(line); }
    void SearchRefused(int number) override { messages.push_back(number); }
};

std::string PickWord(const std::vector<std::string>& words, std::mt19937& random) {
    return words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(random)];
}

// Random tiles, or often the letters of a listed word (a long one, maybe short
// of the letter that the board could supply) so that long plays and the bonus
// come up too.
Rack RandomRack(const std::vector<std::string>& words, const std::vector<std::string>& longWords,
                std::mt19937& random) {
    Rack rack;
    std::uniform_int_distribution<int> percent(0, 99);
    rack.blanks = percent(random) < 60 ? 0 : percent(random) < 60 ? 1 : 2;
    if (percent(random) < 40) {
        std::string word = PickWord(percent(random) < 60 ? longWords : words, random);
        if (percent(random) < 50) word.erase(random() % word.size(), 1);
        for (char ch : word.substr(0, 15 - rack.blanks))
            ++rack.letters[ch - 'A'];
    }
    const int tiles = std::uniform_int_distribution<int>(1, percent(random) < 90 ? 8 : 15)(random);
    while (rack.TileCount() < std::max(tiles, rack.blanks + 1))
        ++rack.letters[Pick(LetterDraw, random) - 'A'];
    return rack;
}

std::string BoardText(const Grid& grid) {
    std::string text;
    for (int r = 0; r < Size; ++r) {
        for (int c = 0; c < Size; ++c) {
            const Tile& tile = grid.at(c, r);
            const bool blank = tile.letter != 0 && tile.value == 0;
            text += tile.letter == 0 ? '.'
                    : blank          ? static_cast<char>(tile.letter + 32)
                                     : tile.letter;
        }
        text += '\n';
    }
    return text;
}

// One game: the engine's board and the reference grid kept side by side.
struct Game {
    Rules rules;
    Grid grid;
    BoardState board;

    void PlayOnBoth(const Placement& placement) {
        Play(grid, rules, placement);
        for (int c = 0; c < Size; ++c) {
            for (int r = 0; r < Size; ++r) {
                const Tile& tile = grid.at(c, r);
                if (tile.letter == 0 || board.HasLetter(c, r)) continue;
                board.PutTile(c, r, static_cast<std::uint8_t>(tile.letter),
                              static_cast<std::uint8_t>(tile.value));
            }
        }
    }
};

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

// The small list, as a set for the rules and as the file the searches load.
struct Vocabulary {
    std::set<std::string> set = MakeWords();
    std::vector<std::string> all{set.begin(), set.end()};
    std::vector<std::string> longOnes;
    WordList list;

    Vocabulary() {
        std::copy_if(all.begin(), all.end(), std::back_inserter(longOnes),
                     [](const std::string& word) { return word.size() >= 7; });
        const test::TempFolder folder;
        test::WriteFile(folder / "words", test::CompiledFileBytes(all));
        list.LoadWordListFrom(folder / "words");
        list.index = WordListIndex::Sowpods;
    }
};

// A new game with random letter values (zero included) on the standard premiums.
Game NewGame(const Vocabulary& vocabulary, std::mt19937& random) {
    Game game{{vocabulary.set}, {}, {}};
    LetterValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        game.rules.letterValues[i] = std::uniform_int_distribution<int>(0, 10)(random);
        values[i] = static_cast<std::uint8_t>(game.rules.letterValues[i]);
    }
    game.board.SetLetterValues(values);
    for (int i = 0; i < Size * Size; ++i)
        game.rules.premiums[i] = static_cast<int>(game.board.PremiumMap()[i]);
    return game;
}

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
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    std::uniform_int_distribution<int> percent(0, 99);
    constexpr std::array<int, 5> KeepCounts{5, 10, 15, 30, 50};
    Counts counts;
    while (static_cast<std::uint64_t>(counts.positions) < positions) {
        Game game = NewGame(vocabulary, random);
        // A game ends after four searches in a row that find nothing.
        for (int idle = 0; idle < 4 && static_cast<std::uint64_t>(counts.positions) < positions;) {
            const Rack rack = RandomRack(vocabulary.all, vocabulary.longOnes, random);
            const bool box = percent(random) < 25;
            game.rules.sevenOfEight = box && rack.TileCount() <= 8;
            const int keepCount = KeepCounts[percent(random) % KeepCounts.size()];
            std::vector<std::string> lines;
            for (SearchEngine engine : {SearchEngine::Reference, SearchEngine::Fast}) {
                if (!SearchAndCheck(vocabulary.list, game, engine, rack, box, keepCount, lines)) {
                    FAIL() << "seed " << seed << ", after " << counts.positions << " positions";
                }
            }
            counts.Add(game.grid, lines);
            idle = lines.empty() ? idle + 1 : 0;
            if (lines.empty()) continue;
            const auto chosen =
                lines[std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(random)];
            game.PlayOnBoth(*ParseLine(chosen));
        }
    }
    std::cout << "checked " << counts.positions << " positions (seed " << seed
              << "): " << counts.lines << " lines, " << counts.linesWithBlanks << " with blanks, "
              << counts.linesOfSevenTiles << " of 7 tiles or more\n";
    RecordProperty("positions", counts.positions);
}

}  // namespace
}  // namespace zelor::properties
