// What the searches share besides scoring: the sections of the word list as
// runs of whole entries, and the offering of a placement to the result store.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/BoardLine.h"
#include "engine/SearchRequest.h"

namespace zelor {

// The entries of the words of length L (2..15): 2L bytes each, the sorted key
// then the word. Only whole entries inside the data are part of it.
std::span<const std::uint8_t> SectionEntries(const WordList& words, int length);

// A placement found by a search: its score, its word (offset of the word half in
// the word-list data, length), where it starts, and its blank text.
struct Placement {
    int score = 0;
    std::int32_t wordOffset = 0;
    int length = 0;
    Direction direction = Direction::Horizontal;
    Square first;
    std::string_view blankText;
};

// Offers the placement's ResultLine to the store; a score that cannot enter is
// dropped before the line is built.
void OfferPlacement(SearchContext& context, const Placement& placement);

}  // namespace zelor
