#include "engine/ScoreBreakdown.h"

#include "engine/BoardLine.h"
#include "engine/CrossWord.h"
#include "engine/ResultLine.h"
#include "engine/Scoring.h"
#include "wordlist/LetterCodes.h"

namespace zelor {
namespace {

// A letter premium under a tile worth nothing adds nothing: it is left out.
bool WeighsOnScore(PremiumKind kind, int points) {
    return WordMultiplier(kind) > 1 || (LetterMultiplier(kind) > 1 && points > 0);
}

// A new tile on the main word's line: where it stands, its letter, its points.
struct NewTile {
    int position = 0;
    char letter = 0;
    int points = 0;
};

// The cross word that a new tile forms across the main word, if it forms one.
std::optional<ScoredWord> CrossWordThrough(const BoardState& board, BoardLine mainLine,
                                           const NewTile& tile) {
    const BoardLine across = mainLine.AcrossAt(tile.position);
    const LetterRun run = RunThrough(board, across, mainLine.index);
    if (run.first == run.last) return std::nullopt;
    ScoredWord cross;
    for (int p = run.first; p <= run.last; ++p) {
        const Square at = across.At(p);
        cross.word +=
            p == mainLine.index ? tile.letter : static_cast<char>(board.Letter(at.column, at.row));
    }
    const Square first = across.At(run.first);
    cross.position = PositionCode(across.direction, first.column, first.row);
    cross.score = CrossWordScore(board, across, run, mainLine.index, tile.points);
    const Square square = mainLine.At(tile.position);
    const PremiumKind kind = board.Premium(square.column, square.row);
    if (WeighsOnScore(kind, tile.points)) cross.premiums.push_back({kind, tile.letter});
    return cross;
}

}  // namespace

int ScoreBreakdown::Total() const {
    int total = mainWord.score + bonus;
    for (const ScoredWord& cross : crossWords)
        total += cross.score;
    return total;
}

std::optional<ScoreBreakdown> BreakDownScore(const BoardState& board, std::string_view line) {
    const std::optional<ParsedResultLine> parsed = ParseResultLine(line);
    if (!parsed) return std::nullopt;
    const bool vertical = parsed->direction == Direction::Vertical;
    const BoardLine mainLine{parsed->direction, vertical ? parsed->column : parsed->row};
    const int start = vertical ? parsed->row : parsed->column;

    ScoreBreakdown breakdown;
    breakdown.mainWord.word = parsed->word;
    breakdown.mainWord.position = PositionCode(parsed->direction, parsed->column, parsed->row);
    WordScore mainScore;
    int newTiles = 0;
    for (std::size_t i = 0; i < parsed->word.size(); ++i) {
        const int position = start + static_cast<int>(i);
        const Square square = mainLine.At(position);
        const char letter = parsed->word[i];
        const std::uint8_t code = EncodeLetter(letter);
        const bool blank = parsed->PlayedByBlank(static_cast<int>(i) + 1);
        if (board.HasLetter(square.column, square.row)) {
            if (board.Letter(square.column, square.row) != code || blank) return std::nullopt;
            mainScore.AddBoardTile(board.TileValue(square.column, square.row));
            continue;
        }
        const NewTile tile{position, letter, blank ? 0 : board.LetterValue(code)};
        const PremiumKind kind = board.Premium(square.column, square.row);
        mainScore.AddNewTile(kind, tile.points);
        if (WeighsOnScore(kind, tile.points)) breakdown.mainWord.premiums.push_back({kind, letter});
        if (auto cross = CrossWordThrough(board, mainLine, tile))
            breakdown.crossWords.push_back(*cross);
        ++newTiles;
    }
    if (newTiles == 0) return std::nullopt;
    breakdown.mainWord.score = mainScore.Total();
    breakdown.bonus = newTiles >= AllTilesCount ? AllTilesBonus : 0;
    if (breakdown.Total() != parsed->score) return std::nullopt;
    return breakdown;
}

}  // namespace zelor
