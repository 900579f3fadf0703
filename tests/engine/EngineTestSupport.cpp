#include "tests/engine/EngineTestSupport.h"

#include <atomic>
#include <filesystem>
#include <random>
#include <sstream>

#include "CompiledFile.h"
#include "position/BoardText.h"
#include "wordlist/GraphCache.h"

namespace zelor::test {
namespace {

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
    const std::filesystem::path path = UniqueListPath();
    WriteFile(path, CompiledFileBytes(words));
    WordList list;
    EXPECT_TRUE(list.LoadWordListFrom(path)) << "test word list did not load";
    list.index = index;
    std::filesystem::remove(path);
    std::filesystem::remove(GraphCachePath(path));  // written beside the list by the load
    return list;
}

BoardState MakeBoard(const std::vector<std::string>& rows, WordListIndex table) {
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
