#include "engine/CrossWord.h"

#include <array>
#include <span>

#include "engine/Scoring.h"
#include "wordlist/LetterCodes.h"

namespace zelor {

LetterRun RunThrough(const BoardState& board, BoardLine line, int position) {
    auto holdsLetter = [&](int p) {
        const Square square = line.At(p);
        return InsideBoard(p) && board.HasLetter(square.column, square.row);
    };
    LetterRun run{position, position};
    while (holdsLetter(run.first - 1))
        --run.first;
    while (holdsLetter(run.last + 1))
        ++run.last;
    return run;
}

int CrossWordScore(const BoardState& board, BoardLine crossLine, LetterRun run, int position,
                   int points) {
    int boardPoints = 0;
    for (int p = run.first; p <= run.last; ++p) {
        const Square at = crossLine.At(p);
        if (p != position) boardPoints += board.TileValue(at.column, at.row);
    }
    const Square square = crossLine.At(position);
    const PremiumKind premium = board.Premium(square.column, square.row);
    return (boardPoints + points * LetterMultiplier(premium)) * WordMultiplier(premium);
}

CrossWordCheck CheckCrossWord(const WordList& words, BoardState& board, BoardLine crossLine,
                              int position, std::uint8_t letter) {
    if (!IsLetterCode(letter)) return {CrossOutcome::Invalid, 0};
    const Square square = crossLine.At(position);
    const CacheFields fields = CacheFieldsOf(crossLine.direction);
    auto& squareCache = board.CacheAt(square.column, square.row);
    auto& entry = squareCache[LetterIndexOf(letter)];
    switch (static_cast<CrossFlag>(entry[fields.flag])) {
        case CrossFlag::Invalid:
            return {CrossOutcome::Invalid, 0};
        case CrossFlag::Valid:
            return {CrossOutcome::Valid, entry[fields.score]};
        case CrossFlag::Unknown:
            break;
    }

    const LetterRun run = RunThrough(board, crossLine, position);
    if (run.first == run.last) return {};

    std::array<std::uint8_t, BoardSize> codes{};
    for (int p = run.first; p <= run.last; ++p) {
        const Square at = crossLine.At(p);
        codes[static_cast<std::size_t>(p - run.first)] =
            p == position ? letter : board.Letter(at.column, at.row);
    }
    const int score = CrossWordScore(board, crossLine, run, position, board.LetterValue(letter));

    const std::size_t length = static_cast<std::size_t>(run.last - run.first + 1);
    if (words.ContainsWord(std::span(codes).first(length))) {
        entry[fields.flag] = static_cast<std::int16_t>(CrossFlag::Valid);
        entry[fields.score] = static_cast<std::int16_t>(score);
        return {CrossOutcome::Valid, score};
    }
    ++squareCache[0][fields.rejectCount];
    entry[fields.flag] = static_cast<std::int16_t>(CrossFlag::Invalid);
    return {CrossOutcome::Invalid, 0};
}

}  // namespace zelor
