#include "engine/FastBingos.h"

#include <algorithm>

namespace zelor {

FoundPlay BingoPlay::AsFound() const {
    FoundPlay play;
    play.left = left;
    play.right = right;
    play.word = &word;
    play.blank = &blank;
    play.letterSum = letterSum;
    play.wordFactor = wordFactor;
    play.crossSum = crossSum;
    play.tiles = BingoTiles;
    play.blanks = blanks;
    return play;
}

BingoFinder::BingoFinder(std::span<const std::uint8_t> data, const AnagramIndex& anagrams,
                         const FastRack& rack, const FastLetterValues& values)
    : data_(data), anagrams_(anagrams), rack_(rack), values_(values) {}

int BingoFinder::RangesOf(const FastLine& line, BingoRanges& ranges) {
    const auto& squares = line.squares;
    std::array<int, BoardSize> empty{};  // the empty squares, left to right
    int empties = 0;
    for (int p = 0; p < BoardSize; ++p) {
        if (squares[p].letter == 0) empty[empties++] = p;
    }
    int count = 0;
    for (int first = 0; first + BingoTiles <= empties; ++first) {
        const int last = first + BingoTiles - 1;
        const bool touches = std::any_of(empty.begin() + first, empty.begin() + last + 1,
                                         [&](int p) { return squares[p].anchor; });
        if (!touches) continue;
        int left = empty[first];
        while (left > 0 && squares[left - 1].letter != 0)
            --left;
        int right = empty[last];
        while (right + 1 < BoardSize && squares[right + 1].letter != 0)
            ++right;
        ranges[count++] = {left, right};
    }
    return count;
}

const std::vector<const std::uint8_t*>& BingoFinder::WordsWith(const LetterCounts& boardLetters,
                                                               int length) const {
    std::uint64_t key = static_cast<std::uint64_t>(length);
    for (Tile t = 1; t < TileCount; ++t) {
        for (int i = 0; i < boardLetters[t]; ++i)
            key = (key << 5) | t;
    }
    for (const auto& [found, words] : words_) {
        if (found == key) return words;
    }
    LetterCounts letters = boardLetters;
    for (Tile t = 1; t < TileCount; ++t)
        letters[t] += static_cast<std::uint8_t>(rack_.counts[t]);
    std::vector<const std::uint8_t*> words;
    anagrams_.ForEachWord(data_, letters, rack_.blanks,
                          [&](const std::uint8_t* word) { words.push_back(word); });
    words_.emplace_back(key, std::move(words));
    return words_.back().second;
}

void BingoFinder::PlaysIn(const FastLine& line, BingoRange range,
                          std::vector<BingoPlay>& plays) const {
    const auto [left, right] = range;
    const std::size_t first = plays.size();
    LetterCounts boardLetters{};
    for (int p = left; p <= right; ++p) {
        const Tile letter = line.squares[p].letter;
        if (letter == StrangeTile) return;  // no word holds it
        if (letter != 0) ++boardLetters[letter];
    }
    const int length = right - left + 1;
    for (const std::uint8_t* word : WordsWith(boardLetters, length)) {
        BingoPlay play;
        if (!Fit(line, left, word, length, play)) continue;
        // A word the list holds more than once is offered as often when its
        // play is found; here it is found once per entry, so keep one.
        const bool known = std::any_of(plays.begin() + static_cast<std::ptrdiff_t>(first),
                                       plays.end(), [&](const BingoPlay& other) {
                                           return other.left == play.left &&
                                                  other.right == play.right &&
                                                  other.word == play.word;
                                       });
        if (!known) plays.push_back(play);
    }
}

bool BingoFinder::Fit(const FastLine& line, int left, const std::uint8_t* word, int length,
                      BingoPlay& play) const {
    std::array<int, TileCount> spare = rack_.counts;  // real tiles not yet laid
    play.left = left;
    play.right = left + length - 1;
    for (int i = 0; i < length; ++i) {
        const int p = left + i;
        const FastSquare& square = line.squares[p];
        const auto t = static_cast<Tile>(word[i] - 64);
        play.word[p] = t;
        if (square.letter != 0) {
            if (square.letter != t) return false;
            play.letterSum += square.points;
            continue;
        }
        if (((square.allowed >> t) & 1u) == 0) return false;
        play.letterSum += values_[t] * square.letterFactor;
        play.wordFactor *= square.wordFactor;
        play.crossSum += square.crossBase + values_[t] * square.crossShare;
        if (spare[t] > 0) {
            --spare[t];
        } else {
            play.blank[p] = true;
            ++play.blanks;
        }
    }
    return true;
}

}  // namespace zelor
