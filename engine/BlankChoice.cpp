#include "engine/BlankChoice.h"

#include <algorithm>

namespace zelor {
namespace {

constexpr int PremiumKinds = 5;

// [premium kind][has a cross neighbour]
constexpr std::array<std::array<int, 2>, PremiumKinds> RankTable{{
    {1, 2},  // None
    {2, 4},  // DoubleLetter
    {3, 5},  // TripleLetter
    {1, 4},  // DoubleWord
    {1, 5},  // TripleWord
}};

constexpr int BestRank = 1;
constexpr std::size_t MaxAvailable = 30;

// The index that takes a blank for `letter`, or -1 when no square qualifies.
int SquareForBlank(std::span<const std::uint8_t> word, std::uint8_t letter,
                   std::span<const SquareTraits> squares, const BlankMarks& marks) {
    int chosen = -1;
    int chosenRank = 0;
    for (std::size_t v = 0; v < word.size(); ++v) {
        if (word[v] != letter || marks[v] || !squares[v].empty) continue;
        const int rank = BlankRank(squares[v]);
        if (rank == BestRank) return static_cast<int>(v);
        if (chosen < 0 || rank < chosenRank) {
            chosen = static_cast<int>(v);
            chosenRank = rank;
        }
    }
    return chosen;
}

}  // namespace

int BlankRank(const SquareTraits& square) {
    return RankTable[static_cast<std::size_t>(square.premium)][square.crossNeighbour ? 1 : 0];
}

BlankMarks ChooseBlanks(std::span<const std::uint8_t> word, std::span<const std::uint8_t> available,
                        std::span<const SquareTraits> squares) {
    BlankMarks marks{};
    std::array<bool, MaxAvailable> used{};
    const std::size_t availableCount = std::min(available.size(), MaxAvailable);
    for (std::size_t e = 0; e < word.size(); ++e) {
        bool supplied = false;
        for (std::size_t j = 0; j < availableCount && !supplied; ++j) {
            if (!used[j] && available[j] == word[e]) used[j] = supplied = true;
        }
        if (supplied) continue;
        const int square = SquareForBlank(word, word[e], squares, marks);
        if (square >= 0) marks[static_cast<std::size_t>(square)] = true;
    }
    return marks;
}

}  // namespace zelor
