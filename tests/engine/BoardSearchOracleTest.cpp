// The board searches against a brute-force search written independently: every
// word of the list at every square in both directions, kept when it fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>

#include "engine/BlankChoice.h"
#include "engine/ResultLine.h"
#include "engine/ResultStore.h"
#include "tests/engine/EngineTestSupport.h"

namespace zelor {
namespace {

using Lines = std::vector<std::string>;

int LetterFactor(PremiumKind k) {
    return k == PremiumKind::DoubleLetter ? 2 : k == PremiumKind::TripleLetter ? 3 : 1;
}
int WordFactor(PremiumKind k) {
    return k == PremiumKind::DoubleWord ? 2 : k == PremiumKind::TripleWord ? 3 : 1;
}

class BruteForce {
  public:
    BruteForce(const std::vector<std::string>& words, const BoardState& board)
        : words_(words), dictionary_(words.begin(), words.end()), board_(board) {}

    Lines Search(const std::string& rackLetters, int blanks) const {
        std::vector<ResultStore::Entry> found;
        for (bool vertical : {false, true}) {
            for (int line = 0; line < BoardSize; ++line) {
                for (int start = 0; start < BoardSize; ++start) {
                    for (const std::string& word : words_) {
                        Try(vertical, line, start, word, rackLetters, blanks, found);
                    }
                }
            }
        }
        std::sort(found.begin(), found.end(), ResultOrderLess);
        Lines lines;
        for (auto it = found.rbegin(); it != found.rend(); ++it)
            lines.push_back(it->line);
        return lines;
    }

  private:
    char At(int c, int r) const {
        if (c < 0 || r < 0 || c >= BoardSize || r >= BoardSize) return 0;
        return board_.HasLetter(c, r) ? static_cast<char>(board_.Letter(c, r)) : 0;
    }

    // Cross word through (c, r) across the word's direction with `letter` there:
    // false when there is one and it is not a word; its score is added to `cross`.
    bool CrossWord(bool vertical, int c, int r, char letter, bool blank, int& cross) const {
        const int dc = vertical ? 1 : 0, dr = vertical ? 0 : 1;
        int c0 = c, r0 = r;
        while (At(c0 - dc, r0 - dr))
            c0 -= dc, r0 -= dr;
        std::string text;
        int points = 0;
        for (int x = c0, y = r0;; x += dc, y += dr) {
            const bool here = x == c && y == r;
            if (!here && !At(x, y)) break;
            text += here ? letter : At(x, y);
            if (!here) points += board_.TileValue(x, y);
        }
        if (text.size() == 1) return true;
        if (!dictionary_.count(text)) return false;
        const PremiumKind kind = board_.Premium(c, r);
        const int value = blank ? 0 : board_.LetterValue(letter);
        cross += (points + value * LetterFactor(kind)) * WordFactor(kind);
        return true;
    }

    void Try(bool vertical, int line, int start, const std::string& word,
             const std::string& rackLetters, int blanks,
             std::vector<ResultStore::Entry>& found) const {
        const int length = static_cast<int>(word.size());
        if (start + length > BoardSize) return;
        auto square = [&](int p) { return vertical ? std::pair{line, p} : std::pair{p, line}; };
        auto crossed = [&](int c, int r) {
            return vertical ? (At(c - 1, r) || At(c + 1, r)) : (At(c, r - 1) || At(c, r + 1));
        };
        auto [bc, br] = square(start - 1);
        auto [ac, ar] = square(start + length);
        if (At(bc, br) || At(ac, ar)) return;
        // The word must match the board letters, use a tile and touch the board.
        std::array<int, 26> need{};
        int boardLetters = 0;
        bool touches = false;
        for (int k = 0; k < length; ++k) {
            auto [c, r] = square(start + k);
            const char here = At(c, r);
            if (here && here != word[k]) return;
            boardLetters += here ? 1 : 0;
            if (!here) ++need[word[k] - 'A'];
            touches = touches || here || crossed(c, r);
        }
        if (boardLetters == length || !touches) return;
        int missing = 0;
        for (char letter : rackLetters)
            --need[letter - 'A'];
        for (int count : need)
            missing += std::max(0, count);
        if (missing > blanks) return;

        std::string available = rackLetters;
        std::vector<SquareTraits> squares;
        for (int k = 0; k < length; ++k) {
            auto [c, r] = square(start + k);
            if (At(c, r)) available += At(c, r);
            squares.push_back({board_.Premium(c, r), At(c, r) == 0, crossed(c, r)});
        }
        std::sort(available.begin(), available.end());
        const std::vector<std::uint8_t> wordCodes(word.begin(), word.end());
        const std::vector<std::uint8_t> availableCodes(available.begin(), available.end());
        const BlankMarks marks =
            missing > 0 ? ChooseBlanks(wordCodes, availableCodes, squares) : BlankMarks{};
        int letters = 0, factor = 1, cross = 0;
        std::string blankText;
        for (int k = 0; k < length; ++k) {
            auto [c, r] = square(start + k);
            if (At(c, r)) {
                letters += board_.TileValue(c, r);
                continue;
            }
            const PremiumKind kind = board_.Premium(c, r);
            if (marks[k]) AppendBlankIndex(blankText, k + 1);
            letters += (marks[k] ? 0 : board_.LetterValue(word[k])) * LetterFactor(kind);
            factor *= WordFactor(kind);
            if (!CrossWord(vertical, c, r, word[k], marks[k], cross)) return;
        }
        const int tiles = length - boardLetters;
        const int score = letters * factor + cross + (tiles >= 7 ? AllTilesBonus : 0);
        auto [fc, fr] = square(start);
        const Direction direction = vertical ? Direction::Vertical : Direction::Horizontal;
        found.push_back(
            {score, MakeResultLine(score, word, PositionCode(direction, fc, fr), blankText)});
    }

    std::vector<std::string> words_;
    std::set<std::string> dictionary_;
    const BoardState& board_;
};

// Random words over a few letters, so that cross words often exist.
std::vector<std::string> RandomWords(std::mt19937& random) {
    const std::string alphabet = "AEIRSTNOZ";
    std::set<std::string> words;
    while (words.size() < 250) {
        const int length = std::uniform_int_distribution(2, 6)(random);
        std::string word;
        for (int i = 0; i < length; ++i) {
            word += alphabet[std::uniform_int_distribution<std::size_t>(0, 6)(random)];
        }
        words.insert(word);
    }
    words.insert("ZO");
    return {words.begin(), words.end()};
}

// A few words written over each other, tiles and blanks.
Lines RandomRows(std::mt19937& random, const std::vector<std::string>& words) {
    Lines rows(BoardSize, std::string(BoardSize, '.'));
    for (int n = 0; n < 7; ++n) {
        const std::string& word =
            words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(random)];
        const int line = std::uniform_int_distribution(2, 12)(random);
        const int start =
            std::uniform_int_distribution(0, BoardSize - static_cast<int>(word.size()))(random);
        const bool vertical = random() % 2 == 1;
        for (std::size_t k = 0; k < word.size(); ++k) {
            const bool blank = random() % 8 == 0;
            const char letter = blank ? static_cast<char>(word[k] - 'A' + 'a') : word[k];
            (vertical ? rows[start + k][line] : rows[line][start + k]) = letter;
        }
    }
    return rows;
}

TEST(BoardSearchOracle, EveryPlacementAndNothingElse) {
    std::mt19937 random(20240611);
    const std::vector<std::string> words = RandomWords(random);
    for (int round = 0; round < 4; ++round) {
        test::SearchFixture fixture(words, RandomRows(random, words));
        fixture.request.KeepCount = 100000;
        const BruteForce oracle(words, fixture.board);
        for (const char* rack : {"AEIRST", "ZOTS", "E?", "AIRS??", "NOTESAIRSTAN"}) {
            std::string letters = rack;
            const auto blanks = static_cast<int>(std::erase(letters, '?'));
            EXPECT_EQ(fixture.Search(rack), oracle.Search(letters, blanks))
                << "round " << round << " rack " << rack;
        }
    }
}

}  // namespace
}  // namespace zelor
