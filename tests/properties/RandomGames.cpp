#include "tests/properties/RandomGames.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "CompiledFile.h"

namespace zelor::properties {
namespace {

constexpr std::string_view Vowels = "AEIOU";
constexpr std::string_view Consonants = "NRSTLDCMPBGH";
// The letters of racks and longer words, common ones repeated.
constexpr std::string_view LetterDraw = "AAAEEEEIIIOOUNNRRSSTTLLDCMPBGHKZ";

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

std::string PickWord(const std::vector<std::string>& words, std::mt19937& random) {
    return words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(random)];
}

}  // namespace

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

Vocabulary::Vocabulary() : set(MakeWords()), all(set.begin(), set.end()) {
    std::copy_if(all.begin(), all.end(), std::back_inserter(longOnes),
                 [](const std::string& word) { return word.size() >= 7; });
    const test::TempFolder folder;
    test::WriteFile(folder / "words", test::CompiledFileBytes(all));
    list.LoadWordListFrom(folder / "words");
    list.index = WordListIndex::Sowpods;
}

void Game::PlayOnBoth(const Placement& placement) {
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

Rack RandomRack(const Vocabulary& vocabulary, std::mt19937& random) {
    Rack rack;
    std::uniform_int_distribution<int> percent(0, 99);
    rack.blanks = percent(random) < 60 ? 0 : percent(random) < 60 ? 1 : 2;
    if (percent(random) < 40) {
        std::string word =
            PickWord(percent(random) < 60 ? vocabulary.longOnes : vocabulary.all, random);
        if (percent(random) < 50) word.erase(random() % word.size(), 1);
        for (char ch : word.substr(0, 15 - rack.blanks))
            ++rack.letters[ch - 'A'];
    }
    const int tiles = std::uniform_int_distribution<int>(1, percent(random) < 90 ? 8 : 15)(random);
    while (rack.TileCount() < std::max(tiles, rack.blanks + 1))
        ++rack.letters[Pick(LetterDraw, random) - 'A'];
    return rack;
}

std::uint64_t PlayRandomGames(const Vocabulary& vocabulary, std::uint64_t seed,
                              std::uint64_t positions, const PositionSearch& search) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    std::uint64_t searched = 0;
    while (searched < positions) {
        Game game = NewGame(vocabulary, random);
        for (int idle = 0; idle < 4 && searched < positions;) {
            const std::optional<std::vector<std::string>> lines = search(game, random);
            if (!lines) return searched;
            ++searched;
            idle = lines->empty() ? idle + 1 : 0;
            if (lines->empty()) continue;
            const std::string& chosen =
                (*lines)[std::uniform_int_distribution<std::size_t>(0, lines->size() - 1)(random)];
            game.PlayOnBoth(*ParseLine(chosen));
        }
    }
    return searched;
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

}  // namespace zelor::properties
