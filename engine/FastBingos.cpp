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

int BingoFinder::RangesAt(const FastLine& line, int anchor, BingoRanges& ranges) {
    int count = 0;
    const auto& squares = line.squares;
    // For each number of tiles on the anchor and to its left, the one range
    // of squares that holds exactly seven empty squares; squares left of the
    // anchor must not be anchors (the play's leftmost anchor is this one).
    int left = anchor + 1;
    for (int leftTiles = 1; leftTiles <= BingoTiles; ++leftTiles) {
        // Move `left` onto the next empty square leftwards, over board tiles.
        do {
            --left;
        } while (left >= 0 && squares[left].letter != 0);
        if (left < 0 || (left != anchor && squares[left].anchor)) break;
        int start = left;
        while (start > 0 && squares[start - 1].letter != 0)
            --start;
        int right = anchor;
        int rightTiles = BingoTiles - leftTiles;
        while (right + 1 < BoardSize && (squares[right + 1].letter != 0 || rightTiles > 0)) {
            if (squares[right + 1].letter == 0) --rightTiles;
            ++right;
        }
        if (rightTiles == 0) ranges[count++] = {start, right};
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
