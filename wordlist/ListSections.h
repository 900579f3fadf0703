// The sections of a list in the loaded layout (for each length 2..15 in turn,
// entries of 2L bytes: the sorted letters, then the word), as the indexes built
// over the list read them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "wordlist/GameRules.h"

namespace zelor {

struct ListSection {
    int length = 0;
    std::int32_t start = 0;  // first byte of the first entry
    std::int32_t end = 0;    // just past the last entry
};

// The 14 sections, or nothing when the table does not cut the data into whole
// entries, one length after the other, to its end.
std::optional<std::array<ListSection, SectionCount>> ListSections(
    std::span<const std::uint8_t> data, std::span<const std::int32_t> sectionEnds);

}  // namespace zelor
