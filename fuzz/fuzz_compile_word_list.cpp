// Compiles arbitrary bytes as a plain-text word list. The output must load back
// and hold exactly the runs of 2 to 15 capitals of the input, each occurrence
// once, in the order that the literal exchange sorts give; the per-length lines
// must describe the sections; the work buffer must be left empty.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CompiledFile.h"
#include "fuzz/FuzzSupport.h"
#include "wordlist/Compiler.h"
#include "wordlist/WordList.h"

namespace zelor::fuzz {
namespace {

bool IsCapital(std::uint8_t byte) {
    return byte >= 'A' && byte <= 'Z';
}

// The runs of 2 to 15 capitals of the input with the given length, in input order.
std::vector<std::string> RunsOfLength(std::span<const std::uint8_t> input, std::size_t length) {
    std::vector<std::string> runs;
    for (std::size_t i = 0; i < input.size();) {
        std::size_t end = i;
        while (end < input.size() && IsCapital(input[end]))
            ++end;
        if (end - i == length) runs.emplace_back(input.begin() + i, input.begin() + end);
        i = std::max(end, i + 1);
    }
    return runs;
}

// The entries of one section as the compiler's two exchange sorts leave them:
// each entry's key sorted, then the entries ordered by key with the same swaps.
std::vector<std::string> ExchangeSortedEntries(const std::vector<std::string>& runs) {
    std::vector<std::string> entries;
    for (const std::string& run : runs) {
        std::string key = run;
        for (std::size_t i = 0; i + 1 < key.size(); ++i) {
            for (std::size_t j = i + 1; j < key.size(); ++j) {
                if (key[i] > key[j]) std::swap(key[i], key[j]);
            }
        }
        entries.push_back(key + run);
    }
    for (std::size_t p = 0; p + 1 < entries.size(); ++p) {
        for (std::size_t q = p + 1; q < entries.size(); ++q) {
            const std::size_t n = entries[q].size() / 2;
            if (entries[q].compare(0, n, entries[p], 0, n) < 0) std::swap(entries[p], entries[q]);
        }
    }
    return entries;
}

// The entries of length L in the loaded list, as text.
std::vector<std::string> SectionEntries(const WordList& words, int L) {
    std::vector<std::string> entries;
    for (std::int32_t at = words.SectionStart(L); at < words.SectionEnd(L); at += 2 * L) {
        entries.emplace_back(words.data().begin() + at, words.data().begin() + at + 2 * L);
    }
    return entries;
}

}  // namespace
}  // namespace zelor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace zelor;
    using namespace zelor::fuzz;
    const std::span<const std::uint8_t> input(bytes, size);
    WordList work;  // a loaded list, whose data the compiler takes as its work buffer
    Require(work.LoadWordListFrom(WriteScratchFile("previous", test::CompiledFileBytes({"ZO"}))),
            "the previous list loads");
    std::vector<CompileLine> lines;
    const auto output = WriteScratchFile("output", {});
    const CompileResult result = CompileWordList(
        input, output, work, {{}, [&](const CompileLine& line) { lines.push_back(line); }});
    Require(result.outcome == CompileOutcome::Written, "the compiled file is written");
    Require(work.data().empty(), "the work buffer is left empty");

    WordList compiled;
    Require(compiled.LoadWordListFrom(output), "the compiled file loads");
    Require(lines.size() == SectionCount, "one line per length");
    std::int64_t offset = HeaderSize;
    for (int L = MinWordLength; L <= MaxWordLength; ++L) {
        const auto expected = ExchangeSortedEntries(RunsOfLength(input, L));
        Require(SectionEntries(compiled, L) == expected,
                "the section holds the input's runs in order");
        const CompileLine& line = lines[L - MinWordLength];
        const auto count = static_cast<std::int64_t>(expected.size());
        Require(line.length == L && line.wordCount == count && line.sectionSize == 2 * L * count &&
                    line.fileOffset == offset,
                "the length's line describes its section");
        offset += line.sectionSize;
    }
    return 0;
}
