// The word list in memory: which list is loaded, its entries grouped by word
// length 2..15, and the table of section ends. One instance for the running
// program; the searches, the verification and the windows read it.
//
// Data layout (after a load): for each length L = 2..15 in turn, the entries of
// that length back to back. An entry is 2L bytes: the entry key (the word's
// letter codes sorted ascending), then the word half (the letters in order).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/InstallFolder.h"
#include "wordlist/GameRules.h"

namespace zelor {

class AnagramIndex;
class WordGraph;

inline constexpr std::size_t HeaderSize = 69;  // 56 bytes of sizes + 13 of marker
inline constexpr std::string_view FileMarker = "$$$ZORIZED$$$";
inline constexpr std::uint8_t StoredByteOffset = 101;  // stored byte = code + 101 (mod 256)

// File name of list i in the installation folders ("Zelor.fr", ...);
// empty for WordListIndex::None.
std::string WordListFileName(WordListIndex index);

class WordList {
  public:
    explicit WordList(InstallFolders folders = {});

    // Loads the file of the current index from the installation folders.
    // On failure (index None, missing, unreadable or inconsistent file) nothing
    // in memory changes and the result is false.
    bool LoadWordList();
    // The same load from an explicit path (the command-line tool, tests); the
    // index is left as it is.
    bool LoadWordListFrom(const std::filesystem::path& file);

    // A list counts as loaded when the index is not None and the data is not empty.
    bool IsLoaded() const;
    // The data holds at least one entry (whatever the index).
    bool HasWords() const { return !data_.empty(); }

    WordListIndex index = WordListIndex::None;
    const InstallFolders& folders() const { return folders_; }

    // Read access to the entries (codes 65..90) and the section end table.
    const std::vector<std::uint8_t>& data() const { return data_; }
    const std::vector<std::int32_t>& sectionEnds() const { return sectionEnds_; }
    // Offset of the first entry of length L, and offset just past its last
    // entry; both 0 when no list was ever loaded. L must be 2..15.
    std::int32_t SectionStart(int L) const;
    std::int32_t SectionEnd(int L) const;

    // Empties the data only (the compiler uses it as its work buffer): no list is
    // loaded afterwards, while the index and the section end table stay.
    void EmptyData();
    // Empties both the data and the section end table.
    void Clear();

    // The word-list data as the compiler's work buffer (the graph no longer
    // describes it and is dropped).
    std::vector<std::uint8_t>& workBuffer() {
        DropIndexes();
        return data_;
    }

    // The word graph of the loaded data, made at every successful load (read
    // from its cache file beside the list when that matches); null when the
    // data was emptied or handed out as the compiler's buffer.
    const WordGraph* Graph() const { return graph_.get(); }
    // The anagram lookup of the loaded data, made and dropped with the graph.
    const AnagramIndex* Anagrams() const { return anagrams_.get(); }

    // Linear scan of one section: compares the n bytes of the data at cursor with
    // the first n bytes of pattern, stepping by step while cursor < end. Returns
    // true with cursor on the match. Never reads outside the data, whatever the
    // arguments.
    bool FindInSection(std::int32_t& cursor, std::int32_t end, std::uint8_t n, std::uint8_t step,
                       std::span<const std::uint8_t> pattern) const;
    // The same scan over the first n bytes of CrossWordBuffer, the lookup
    // pattern buffer that callers fill just before the call.
    bool FindInSection(std::int32_t& cursor, std::int32_t end, std::uint8_t n,
                       std::uint8_t step) const;
    // Convenience: is the word of these n codes (n = 2..15) in the list?
    bool ContainsWord(std::span<const std::uint8_t> codes) const;

    // Yes/no scan of the manual verification over the first n bytes of RackCodes.
    bool IsWordInSection(std::int32_t start, std::int32_t end, std::uint8_t n) const;

    // Texts of code runs: over RackCodes, and over the word-list data.
    std::string CodesToText(std::int32_t index, std::uint8_t count) const;
    std::string WordToText(std::int32_t offset, std::uint8_t count) const;

    // The rack code buffer of the word-list module: the file marker during a load
    // and the typed word of the manual verification.
    std::array<std::uint8_t, 16> RackCodes{};
    // The lookup pattern buffer: the codes of the word to look up, in its own
    // letter order.
    std::array<std::uint8_t, 16> CrossWordBuffer{};

  private:
    InstallFolders folders_;
    std::vector<std::uint8_t> data_;
    std::vector<std::int32_t> sectionEnds_;
    void DropIndexes();

    // Search indexes of the data, shared by copies: never changed.
    std::shared_ptr<const WordGraph> graph_;
    std::shared_ptr<const AnagramIndex> anagrams_;
};

}  // namespace zelor
