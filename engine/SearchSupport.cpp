#include "engine/SearchSupport.h"

#include <algorithm>

namespace zelor {

std::span<const std::uint8_t> SectionEntries(const WordList& words, int length) {
    const auto& data = words.data();
    const auto dataSize = static_cast<std::int32_t>(data.size());
    const std::int32_t start = std::clamp(words.SectionStart(length), 0, dataSize);
    const std::int32_t end = std::clamp(words.SectionEnd(length), start, dataSize);
    const std::int32_t entrySize = 2 * length;
    const std::int32_t wholeEntries = (end - start) / entrySize;
    return std::span(data).subspan(static_cast<std::size_t>(start),
                                   static_cast<std::size_t>(wholeEntries * entrySize));
}

void OfferPlacement(SearchContext& context, const Placement& placement) {
    SearchRequest& request = context.request;
    if (request.Store.WouldReject(placement.score, request.KeepCount)) return;
    const std::string word =
        context.words.WordToText(placement.wordOffset, static_cast<std::uint8_t>(placement.length));
    const std::string position =
        PositionCode(placement.direction, placement.first.column, placement.first.row);
    request.Store.OfferResult(placement.score,
                              MakeResultLine(placement.score, word, position, placement.blankText),
                              request.KeepCount);
}

}  // namespace zelor
