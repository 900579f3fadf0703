/*
 * Turns a text into the compiled list file. A header with a zeroed size table is written first.
 * Then, for each length from MinWordLength to MaxWordLength, the runs of exactly that length are
 * collected into the shared work buffer, put in the exchange sort's order and appended. Each
 * section's byte size goes into its header slot, and only after the last section is the table
 * rewritten at offset 0 and the file committed. The public entry points empty the word list's data
 * once compiling ends, whether it succeeded or failed.
 */
#include "wordlist/Compiler.h"

#include <algorithm>
#include <array>
#include <limits>
#include <system_error>

#include "wordlist/EntryOrder.h"
#include "wordlist/FileBytes.h"
#include "wordlist/FileReplacement.h"
#include "wordlist/LetterCodes.h"

namespace zelor {

namespace {

// Sections together take at most twice the input, and the file's offsets are
// 32-bit: larger inputs cannot be compiled.
constexpr std::uintmax_t MaxInputSize = std::numeric_limits<std::int32_t>::max() / 2 - HeaderSize;

using Header = std::array<std::uint8_t, HeaderSize>;

Header EmptyHeader() {
    Header header{};
    // The marker follows the table of 4 × SectionCount size bytes. The sizes stay zero until every
    // section is written.
    std::copy(FileMarker.begin(), FileMarker.end(), header.begin() + 4 * SectionCount);
    return header;
}

// Least significant byte first: for example, 260 is written as 04 01 00 00.
void PutInt32LittleEndian(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Appends one entry per run of exactly n capitals to out: the key (the letters
// sorted) then the word, each byte stored as code + 101. Returns the count.
std::size_t CollectWords(std::span<const std::uint8_t> input, std::size_t n, std::uint8_t* out) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < input.size();) {
        if (!IsLetterCode(input[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < input.size() && IsLetterCode(input[i]))
            ++i;
        // `i` already stands past the run, so a run of another length is skipped whole.
        if (i - start != n) continue;
        for (std::size_t k = 0; k < n; ++k) {
            // Both halves get the same bytes, but only the key half is sorted. For example, with n
            // = 3, "BAD" gives the key A, B, D and then the word B, A, D, each byte raised by
            // StoredByteOffset.
            out[k] = out[n + k] = static_cast<std::uint8_t>(input[start + k] + StoredByteOffset);
        }
        std::sort(out, out + n);
        out += 2 * n;
        ++count;
    }
    return count;
}

// The section of length n in the work buffer, in the exchange sort's order.
std::span<const std::uint8_t> BuildSection(std::span<const std::uint8_t> input, std::size_t n,
                                           std::vector<std::uint8_t>& buffer) {
    // Every length reuses the buffer from its start, overwriting the previous section once it has
    // been written.
    const std::size_t count = CollectWords(input, n, buffer.data());
    const std::span<std::uint8_t> section(buffer.data(), 2 * n * count);
    ApplyOrder(section, 2 * n, ExchangeSortOrder(section, 2 * n, n));
    return section;
}

CompileResult Failed(CompileOutcome outcome, std::string error) {
    return {outcome, std::move(error)};
}

CompileResult CompileInto(std::span<const std::uint8_t> input, const std::filesystem::path& output,
                          std::vector<std::uint8_t>& buffer, const CompileProgress& progress) {
    if (input.size() > MaxInputSize) {
        return Failed(CompileOutcome::InputUnreadable,
                      std::make_error_code(std::errc::file_too_large).message());
    }
    FileReplacement file(output);
    Header header = EmptyHeader();
    if (!file.Open() || !file.Write(header))
        return Failed(CompileOutcome::OutputFailed, file.error());
    // Each collected letter becomes two bytes, so twice the input size holds any one section.
    buffer.assign(2 * input.size(), 0);
    std::int64_t offset = HeaderSize;
    for (int n = MinWordLength; n <= MaxWordLength; ++n) {
        if (progress.lengthStarted) progress.lengthStarted(n);
        const auto section = BuildSection(input, static_cast<std::size_t>(n), buffer);
        // Each entry takes 2n bytes, so the count is the section size divided by 2n. For example,
        // 40 bytes at n = 5 give 4 words.
        const CompileLine line{n, static_cast<std::int64_t>(section.size()) / (2 * n),
                               static_cast<std::int64_t>(section.size()), offset};
        if (progress.lineProduced) progress.lineProduced(line);
        // Length n's size sits in slot n − MinWordLength, four bytes each.
        PutInt32LittleEndian(&header[4 * (n - MinWordLength)],
                             static_cast<std::uint32_t>(section.size()));
        if (!file.Write(section)) return Failed(CompileOutcome::OutputFailed, file.error());
        offset += line.sectionSize;
    }
    // Only the size table is rewritten; the marker went out with the first Write. Commit is what
    // puts the new file in place of the output.
    if (!file.WriteAt(0, std::span(header).first(4 * SectionCount)) || !file.Commit()) {
        return Failed(CompileOutcome::OutputFailed, file.error());
    }
    return {};
}

}  // namespace

std::string FormatCompileLine(const CompileLine& line) {
    return std::to_string(line.length) + "  " + std::to_string(line.wordCount) + "  " +
           std::to_string(line.sectionSize) + "  " + std::to_string(line.fileOffset);
}

CompileResult CompileWordList(std::span<const std::uint8_t> input,
                              const std::filesystem::path& output, WordList& words,
                              const CompileProgress& progress) {
    CompileResult result;
    try {
        // Running out of memory while collecting or sorting becomes an OutputFailed result instead
        // of an exception.
        result = CompileInto(input, output, words.workBuffer(), progress);
    } catch (const std::bad_alloc&) {
        result = Failed(CompileOutcome::OutputFailed,
                        std::make_error_code(std::errc::not_enough_memory).message());
    }
    // The buffer is emptied after a success too, so its compile-time contents are never read as a
    // loaded list.
    words.EmptyData();
    return result;
}

CompileResult CompileWordListFile(const std::filesystem::path& input,
                                  const std::filesystem::path& output, WordList& words,
                                  const CompileProgress& progress) {
    // Inputs above MaxInputSize are refused at reading, which keeps every section size and offset
    // within 32 bits.
    const FileBytes read = ReadFileBytes(input, MaxInputSize);
    if (!read.ok()) {
        words.EmptyData();
        return Failed(CompileOutcome::InputUnreadable, read.error);
    }
    return CompileWordList(read.bytes, output, words, progress);
}

}  // namespace zelor
