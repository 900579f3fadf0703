#include "wordlist/WordList.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "wordlist/AnagramIndex.h"
#include "wordlist/FileBytes.h"
#include "wordlist/GraphCache.h"
#include "wordlist/LetterCodes.h"

namespace zelor {

namespace {

constexpr std::size_t SizeTableBytes = 4 * SectionCount;  // 56
constexpr std::int64_t MaxOffset = std::numeric_limits<std::int32_t>::max();

std::int32_t ReadInt32LittleEndian(const std::uint8_t* bytes) {
    const std::uint32_t value = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                                (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(value);
}

// The section end table (running sums of the file's section sizes), or nothing
// when a size is negative, is not a whole number of entries of its length, or
// the sizes do not add up to the data length.
std::optional<std::vector<std::int32_t>> SectionEndsOf(const std::uint8_t* sizeTable,
                                                       std::size_t dataLength) {
    std::vector<std::int32_t> ends(SectionCount);
    std::int64_t sum = 0;
    for (int k = 0; k < SectionCount; ++k) {
        const std::int32_t size = ReadInt32LittleEndian(sizeTable + 4 * k);
        const int entryBytes = 2 * (k + MinWordLength);
        if (size < 0 || size % entryBytes != 0) return std::nullopt;
        sum += size;
        if (sum > static_cast<std::int64_t>(dataLength)) return std::nullopt;
        ends[k] = static_cast<std::int32_t>(sum);
    }
    if (sum != static_cast<std::int64_t>(dataLength)) return std::nullopt;
    return ends;
}

// Undoes the +101 of the stored bytes in place; false when a byte is then not
// a capital letter (the searches index 26-entry letter tables by code).
bool DecodeStoredBytes(std::vector<std::uint8_t>& data) {
    bool allLetters = true;
    for (std::uint8_t& byte : data) {
        byte = static_cast<std::uint8_t>(byte - StoredByteOffset);
        allLetters &= IsLetterCode(byte);
    }
    return allLetters;
}

struct ScanResult {
    bool found;
    std::int64_t cursor;
};

// The first of cursor, cursor + step, ... below end whose n bytes equal the
// pattern's first n. Positions whose n bytes would lie outside the data are
// never compared; a step of 0 compares one position only.
ScanResult Scan(std::span<const std::uint8_t> data, std::int64_t cursor, std::int64_t end,
                std::size_t n, std::size_t step, std::span<const std::uint8_t> pattern) {
    if (n > pattern.size()) return {false, std::max(cursor, end)};
    const std::int64_t stop =
        std::min(end, static_cast<std::int64_t>(data.size()) - static_cast<std::int64_t>(n) + 1);
    if (cursor < 0 && step > 0)
        cursor += (-cursor + static_cast<std::int64_t>(step) - 1) /
                  static_cast<std::int64_t>(step) * static_cast<std::int64_t>(step);
    for (; cursor >= 0 && cursor < stop; cursor += static_cast<std::int64_t>(step)) {
        if (std::equal(pattern.begin(), pattern.begin() + n, data.begin() + cursor)) {
            return {true, cursor};
        }
        if (step == 0) break;
    }
    return {false, std::max(cursor, end)};
}

// Decoded text of bytes index .. index + count - 1; positions outside the
// bytes contribute nothing.
std::string TextOf(std::span<const std::uint8_t> bytes, std::int64_t index, int count) {
    std::string text;
    for (std::int64_t position = index; position < index + count; ++position) {
        if (position >= 0 && position < static_cast<std::int64_t>(bytes.size())) {
            text += DecodeLetter(bytes[position]);
        }
    }
    return text;
}

}  // namespace

std::string WordListFileName(WordListIndex index) {
    const auto i = static_cast<std::size_t>(index);
    return i < WordListFileNames.size() ? std::string(WordListFileNames[i]) : std::string();
}

WordList::WordList(InstallFolders folders) : folders_(std::move(folders)) {}

bool WordList::LoadWordList() {
    const std::string name = WordListFileName(index);
    if (name.empty()) return false;
    return LoadWordListFrom(folders_.Find(name));
}

bool WordList::LoadWordListFrom(const std::filesystem::path& file) {
    // A compiled list is an ordinary file; a device or a pipe could stream
    // without end and fill the memory before any size check refused it.
    std::error_code status;
    if (!std::filesystem::is_regular_file(file, status)) return false;
    FileBytes read = ReadFileBytes(file, HeaderSize + MaxOffset);
    std::vector<std::uint8_t>& bytes = read.bytes;
    if (!read.ok() || bytes.size() < HeaderSize) return false;
    std::copy_n(bytes.begin() + SizeTableBytes, FileMarker.size(), RackCodes.begin());
    if (CodesToText(0, FileMarker.size()) != FileMarker) return false;
    auto ends = SectionEndsOf(bytes.data(), bytes.size() - HeaderSize);
    if (!ends) return false;
    bytes.erase(bytes.begin(), bytes.begin() + HeaderSize);
    if (!DecodeStoredBytes(bytes)) return false;
    std::shared_ptr<const WordGraph> graph = LoadOrBuildGraph(file, bytes, *ends);
    auto anagrams = std::make_shared<const AnagramIndex>(AnagramIndex::Build(bytes, *ends));
    data_.swap(bytes);
    sectionEnds_.swap(*ends);
    graph_ = std::move(graph);
    anagrams_ = std::move(anagrams);
    return true;
}

bool WordList::IsLoaded() const {
    return index != WordListIndex::None && !data_.empty();
}

std::int32_t WordList::SectionStart(int L) const {
    if (L <= MinWordLength || L > MaxWordLength) return 0;
    return SectionEnd(L - 1);
}

std::int32_t WordList::SectionEnd(int L) const {
    const int k = L - MinWordLength;
    if (k < 0 || k >= static_cast<int>(sectionEnds_.size())) return 0;
    return sectionEnds_[k];
}

void WordList::EmptyData() {
    std::vector<std::uint8_t>().swap(data_);
    DropIndexes();
}

void WordList::DropIndexes() {
    graph_.reset();
    anagrams_.reset();
}

void WordList::Clear() {
    EmptyData();
    std::vector<std::int32_t>().swap(sectionEnds_);
}

bool WordList::FindInSection(std::int32_t& cursor, std::int32_t end, std::uint8_t n,
                             std::uint8_t step, std::span<const std::uint8_t> pattern) const {
    const ScanResult result = Scan(data_, cursor, end, n, step, pattern);
    cursor = static_cast<std::int32_t>(std::min(result.cursor, MaxOffset));
    return result.found;
}

bool WordList::FindInSection(std::int32_t& cursor, std::int32_t end, std::uint8_t n,
                             std::uint8_t step) const {
    return FindInSection(cursor, end, n, step, CrossWordBuffer);
}

bool WordList::ContainsWord(std::span<const std::uint8_t> codes) const {
    const auto n = static_cast<int>(codes.size());
    if (n < MinWordLength || n > MaxWordLength) return false;
    std::int32_t cursor = SectionStart(n) + n;
    const auto length = static_cast<std::uint8_t>(n);
    return FindInSection(cursor, SectionEnd(n) - 1, length, 2 * length, codes);
}

bool WordList::IsWordInSection(std::int32_t start, std::int32_t end, std::uint8_t n) const {
    return Scan(data_, static_cast<std::int64_t>(start) + n, end, n, 2 * n, RackCodes).found;
}

std::string WordList::CodesToText(std::int32_t first, std::uint8_t count) const {
    return TextOf(RackCodes, first, count);
}

std::string WordList::WordToText(std::int32_t offset, std::uint8_t count) const {
    return TextOf(data_, offset, count);
}

}  // namespace zelor
