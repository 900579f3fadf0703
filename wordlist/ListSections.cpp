#include "wordlist/ListSections.h"

namespace zelor {

std::optional<std::array<ListSection, SectionCount>> ListSections(
    std::span<const std::uint8_t> data, std::span<const std::int32_t> sectionEnds) {
    if (sectionEnds.size() != SectionCount) return std::nullopt;
    std::array<ListSection, SectionCount> sections{};
    std::int64_t start = 0;
    for (int length = MinWordLength; length <= MaxWordLength; ++length) {
        const std::int64_t end = sectionEnds[length - MinWordLength];
        if (end < start || end > static_cast<std::int64_t>(data.size()) ||
            (end - start) % (2 * length) != 0) {
            return std::nullopt;
        }
        sections[length - MinWordLength] =
            ListSection{length, static_cast<std::int32_t>(start), static_cast<std::int32_t>(end)};
        start = end;
    }
    if (start != static_cast<std::int64_t>(data.size())) return std::nullopt;
    return sections;
}

}  // namespace zelor
