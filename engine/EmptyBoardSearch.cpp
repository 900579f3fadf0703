// The opening search: every word the rack forms, laid along row H in every
// position that covers the centre square, blanks on the squares where they lose
// the least.
#include <algorithm>
#include <array>
#include <string>

#include "engine/BlankChoice.h"
#include "engine/LetterMatch.h"
#include "engine/ReferenceSearch.h"
#include "engine/Scoring.h"
#include "engine/SearchSupport.h"

namespace zelor {
namespace {

constexpr int CentreRow = BoardSize / 2;
constexpr int CentreColumn = BoardSize / 2;

// First and last start column of a word of this length through the centre.
int FirstStart(int length) {
    return std::max(0, CentreColumn + 1 - length);
}
int LastStart(int length) {
    return std::min(CentreColumn, BoardSize - length);
}

// Scores the word at start column `start` of row H and offers it.
void OfferOnCentreRow(SearchContext& context, std::span<const std::uint8_t> word,
                      std::span<const std::uint8_t> rack, bool needsBlanks, int start,
                      std::int32_t wordOffset) {
    const BoardState& board = context.board;
    std::array<SquareTraits, BoardSize> squares{};
    for (std::size_t q = 0; q < word.size(); ++q) {
        squares[q].premium = board.Premium(start + static_cast<int>(q), CentreRow);
    }
    const BlankMarks marks = needsBlanks ? ChooseBlanks(word, rack, squares) : BlankMarks{};
    WordScore score;
    std::string blankText;
    for (std::size_t q = 0; q < word.size(); ++q) {
        if (marks[q]) AppendBlankIndex(blankText, static_cast<int>(q) + 1);
        score.AddNewTile(squares[q].premium, marks[q] ? 0 : board.LetterValue(word[q]));
    }
    const auto length = static_cast<int>(word.size());
    const std::optional<int> total = WithAllTilesBonus(score.Total(), length, context.request.Mode);
    if (!total) return;
    OfferPlacement(context, {*total, wordOffset, length, Direction::Horizontal,
                             Square{start, CentreRow}, blankText});
}

}  // namespace

void EmptyBoardSearch(SearchContext& context, int minLength, int maxLength, int letterCount,
                      int blankCount) {
    SearchObserver& observer = context.observer;
    observer.ProgressRange(minLength, maxLength);
    context.request.Store.AdmissionScore = 0;
    const auto rack =
        std::span(context.request.RackCodes)
            .first(static_cast<std::size_t>(std::clamp(letterCount, 0, MaxRackTiles)));
    const std::uint8_t* data = context.words.data().data();
    for (int length = std::max(minLength, MinWordLength);
         length <= std::min(maxLength, MaxWordLength); ++length) {
        observer.Progress(length);
        const auto size = static_cast<std::size_t>(length);
        const std::span<const std::uint8_t> section = SectionEntries(context.words, length);
        for (std::size_t entry = 0; entry < section.size(); entry += 2 * size) {
            const auto key = section.subspan(entry, size);
            const auto word = section.subspan(entry + size, size);
            if (blankCount == 0 && !rack.empty() && key[0] < rack[0]) continue;
            int matched = 0;
            if (!PoolCoversKey(key, rack, blankCount, matched)) continue;
            const auto wordOffset = static_cast<std::int32_t>(word.data() - data);
            for (int start = FirstStart(length); start <= LastStart(length); ++start) {
                OfferOnCentreRow(context, word, rack, matched < length, start, wordOffset);
            }
        }
    }
    ReportBestScore(context);
    observer.LetUserAct();
}

}  // namespace zelor
