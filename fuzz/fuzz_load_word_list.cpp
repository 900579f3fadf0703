// Loads a compiled word-list file made of arbitrary bytes over a list already in
// memory. A refused file must leave that list exactly as it was; an accepted one
// must be well formed and answer every lookup, with any cursor, from inside its
// data.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "CompiledFile.h"
#include "fuzz/FuzzSupport.h"
#include "wordlist/LetterCodes.h"
#include "wordlist/WordList.h"

namespace zelor::fuzz {
namespace {

// The list in memory before each load.
const WordList& PreviousList() {
    static const WordList list = [] {
        WordList words;
        const auto bytes = test::CompiledFileBytes({"AA", "ZO", "OZ", "NIE", "EIN", "QUARTZ"});
        Require(words.LoadWordListFrom(WriteScratchFile("previous", bytes)), "previous list loads");
        return words;
    }();
    return list;
}

void CheckSections(const WordList& words) {
    const auto& ends = words.sectionEnds();
    Require(ends.size() == SectionCount, "14 section ends");
    Require(ends.back() == static_cast<std::int32_t>(words.data().size()),
            "sections fill the data");
    for (int L = MinWordLength; L <= MaxWordLength; ++L) {
        const std::int32_t start = words.SectionStart(L), end = words.SectionEnd(L);
        Require(0 <= start && start <= end && (end - start) % (2 * L) == 0,
                "section of whole entries");
    }
    Require(std::all_of(words.data().begin(), words.data().end(), IsLetterCode), "letters only");
}

// Every word of every section is found where it stands, and reads back as text.
void CheckEveryWordIsFound(const WordList& words) {
    const auto& data = words.data();
    for (int L = MinWordLength; L <= MaxWordLength; ++L) {
        for (std::int32_t entry = words.SectionStart(L); entry < words.SectionEnd(L);
             entry += 2 * L) {
            const std::span<const std::uint8_t> word(data.data() + entry + L, L);
            Require(words.ContainsWord(word), "a word of the list is found");
            const std::string text = words.WordToText(entry + L, static_cast<std::uint8_t>(L));
            Require(std::equal(text.begin(), text.end(), word.begin(), word.end()), "word text");
            std::int32_t cursor = words.SectionStart(L) + L;
            const auto n = static_cast<std::uint8_t>(L);
            Require(words.FindInSection(cursor, words.SectionEnd(L) - 1, n, 2 * n, word) &&
                        (cursor - L - words.SectionStart(L)) % (2 * L) == 0 && cursor <= entry + L,
                    "the scan stops on a word half");
        }
    }
}

// Scans and texts with arbitrary arguments stay inside the data: a match is
// really there, a miss leaves the cursor at or past the end.
void CheckArbitraryLookups(const WordList& words) {
    const auto size = static_cast<std::int32_t>(words.data().size());
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    const std::array<std::int32_t, 10> places{Min, -17, -1, 0, 1, 2, size - 2, size, size + 3, Max};
    const std::array<std::int32_t, 6> ends{Min, -1, 0, size - 1, size, Max};
    const std::array<std::uint8_t, 16> pattern{'A', 'A', 'Z', 'O', 'N', 'I', 'E', 'Q',
                                               'U', 'A', 'R', 'T', 'Z', 'E', 'S', 'T'};
    for (std::int32_t from : places) {
        for (std::int32_t end : ends) {
            for (std::uint8_t n : {0, 2, 15, 16, 17, 255}) {
                for (std::uint8_t step : {0, 1, 30}) {
                    std::int32_t cursor = from;
                    if (words.FindInSection(cursor, end, n, step, pattern)) {
                        Require(cursor >= 0 && cursor + n <= size && n <= pattern.size() &&
                                    std::equal(pattern.begin(), pattern.begin() + n,
                                               words.data().begin() + cursor),
                                "a match lies inside the data");
                    } else {
                        Require(cursor >= end, "a miss leaves the cursor at or past the end");
                    }
                    words.IsWordInSection(from, end, n);
                }
            }
            for (std::uint8_t count : {0, 1, 15, 255}) {
                Require(words.WordToText(from, count).size() <= count, "word text length");
                Require(words.CodesToText(from, count).size() <= count, "code text length");
            }
        }
    }
}

}  // namespace
}  // namespace zelor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace zelor;
    using namespace zelor::fuzz;
    WordList words = PreviousList();
    const auto file = WriteScratchFile("input", {bytes, size});
    if (!words.LoadWordListFrom(file)) {
        Require(words.data() == PreviousList().data() &&
                    words.sectionEnds() == PreviousList().sectionEnds(),
                "a refused file leaves the previous list");
        return 0;
    }
    CheckSections(words);
    CheckEveryWordIsFound(words);
    CheckArbitraryLookups(words);
    return 0;
}
