#include "tests/engine/EngineTestSupport.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/BoardText.h"
#include "wordlist/GraphCache.h"

namespace zelor::test {
namespace {

void WriteInt32(std::ofstream& out, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Unique across the test processes that ctest runs side by side, not only
// within one: each process draws its own tag.
std::filesystem::path UniqueListPath() {
    static const unsigned process = std::random_device{}();
    static std::atomic<int> counter{0};
    return std::filesystem::path(testing::TempDir()) /
           ("engine-test-list-" + std::to_string(process) + "-" + std::to_string(counter++) +
            ".zelor");
}

}  // namespace

WordList MakeWordList(const std::vector<std::string>& words, WordListIndex index) {
    std::vector<std::string> sections(SectionCount);
    for (int length = MinWordLength; length <= MaxWordLength; ++length) {
        std::vector<std::string> entries;
        for (const std::string& word : words) {
            if (static_cast<int>(word.size()) != length) continue;
            std::string key = word;
            std::sort(key.begin(), key.end());
            entries.push_back(key + word);
        }
        std::stable_sort(entries.begin(), entries.end(), [length](const auto& a, const auto& b) {
            return a.compare(0, length, b, 0, length) < 0;
        });
        for (const std::string& entry : entries)
            sections[length - MinWordLength] += entry;
    }
    const std::filesystem::path path = UniqueListPath();
    {
        std::ofstream out(path, std::ios::binary);
        for (const std::string& section : sections) {
            WriteInt32(out, static_cast<std::int32_t>(section.size()));
        }
        out << FileMarker;
        for (const std::string& section : sections) {
            for (char c : section)
                out.put(static_cast<char>(c + StoredByteOffset));
        }
    }
    WordList list;
    EXPECT_TRUE(list.LoadWordListFrom(path)) << "test word list did not load";
    list.index = index;
    std::filesystem::remove(path);
    std::filesystem::remove(GraphCachePath(path));  // written beside the list by the load
    return list;
}

BoardState MakeBoard(const std::vector<std::string>& rows, LetterTable table) {
    std::ostringstream text;
    for (int r = 0; r < BoardSize; ++r) {
        std::string row = r < static_cast<int>(rows.size()) ? rows[r] : std::string();
        row.resize(BoardSize, '.');
        text << row << '\n';
    }
    BoardState board;
    board.SelectLetterValues(table);
    const auto error = ReadBoardText(text.str(), board);
    EXPECT_FALSE(error.has_value()) << *error;
    return board;
}

std::vector<std::string> LinesOfWord(const std::vector<std::string>& lines, std::string_view word) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        std::string score, lineWord;
        fields >> score >> lineWord;
        if (lineWord == word) found.push_back(line);
    }
    return found;
}

}  // namespace zelor::test
