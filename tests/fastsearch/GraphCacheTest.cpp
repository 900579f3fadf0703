// The graph's cache file beside the list, or in the cache folder when it
// cannot go there: used only when it matches the list in memory and is whole;
// otherwise rebuilt and replaced. A load keeps the graph of its own list, and a
// failed load the previous list's.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "CompiledFile.h"
#include "tests/common/ScopedEnvironment.h"
#include "wordlist/GraphCache.h"
#include "wordlist/WordGraph.h"
#include "wordlist/WordList.h"

namespace zelor::test {
namespace {

const std::vector<std::string> Words{"AA", "AB", "BA", "ABS", "TABS", "STAB", "QI"};

class GraphCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFile(listFile, CompiledFileBytes(Words));
        environment.Set("XDG_CACHE_HOME", cacheHome.path().string());
    }

    WordList Load() {
        WordList list;
        EXPECT_TRUE(list.LoadWordListFrom(listFile));
        return list;
    }

    TempFolder folder;
    std::filesystem::path listFile = folder / "Zelor.sp";
    std::filesystem::path cacheFile = folder / "Zelor.sp.graph";
    TempFolder cacheHome;
    ScopedEnvironment environment;
};

TEST_F(GraphCacheTest, ALoadWritesTheCacheAndTheNextLoadReadsIt) {
    const WordList first = Load();
    ASSERT_TRUE(std::filesystem::exists(cacheFile));
    const ListFingerprint fingerprint = FingerprintOf(first.data(), first.sectionEnds());
    const std::optional<WordGraph> cached = ReadGraphCache(cacheFile, fingerprint);
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ(cached->Nodes(), first.Graph()->Nodes());
    EXPECT_EQ(Load().Graph()->Nodes(), first.Graph()->Nodes());
}

TEST_F(GraphCacheTest, AStaleDamagedOrForeignCacheIsNeverUsed) {
    const WordList list = Load();
    const ListFingerprint fingerprint = FingerprintOf(list.data(), list.sectionEnds());
    const std::vector<std::uint8_t> good = ReadFile(cacheFile);

    // Another list's fingerprint: stale.
    ListFingerprint other = fingerprint;
    ++other.hash;
    EXPECT_FALSE(ReadGraphCache(cacheFile, other).has_value());

    auto damaged = [&](auto change) {
        std::vector<std::uint8_t> bytes = good;
        change(bytes);
        WriteFile(cacheFile, bytes);
        return !ReadGraphCache(cacheFile, fingerprint).has_value();
    };
    EXPECT_TRUE(damaged([](auto& bytes) { bytes[bytes.size() / 2] ^= 0x40; }));
    EXPECT_TRUE(damaged([](auto& bytes) { bytes.resize(bytes.size() - 9); }));
    EXPECT_TRUE(damaged([](auto& bytes) { bytes.push_back(0); }));
    EXPECT_TRUE(damaged([](auto& bytes) { bytes.assign(bytes.size(), 0x5A); }));
    EXPECT_TRUE(damaged([](auto& bytes) { bytes.clear(); }));

    // A load after damage rebuilds the graph and writes a good cache again.
    EXPECT_EQ(Load().Graph()->Nodes(), list.Graph()->Nodes());
    EXPECT_EQ(ReadFile(cacheFile), good);
}

TEST_F(GraphCacheTest, AChangedListGetsItsOwnGraph) {
    Load();
    WriteFile(listFile, CompiledFileBytes({"ZA", "ZZZ"}));
    const WordList list = Load();
    EXPECT_TRUE(list.Graph()->Contains(std::vector<Tile>{26, 1}));
    EXPECT_FALSE(list.Graph()->Contains(std::vector<Tile>{1, 1}));
}

// A cache that cannot be written (here a folder stands where it would go) is no
// fault: the list loads with its graph and nothing is left behind.
TEST_F(GraphCacheTest, ACacheThatCannotBeWrittenIsNoFault) {
    std::filesystem::create_directory(cacheFile);
    const WordList list = Load();
    EXPECT_TRUE(list.Graph()->Contains(std::vector<Tile>{17, 9}));
    EXPECT_TRUE(std::filesystem::is_directory(cacheFile));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 2);  // the list and the folder in the cache's place
}

// A list in a folder that cannot take the cache (a system installation) keeps
// it in the cache folder, and the next load reads it there.
TEST_F(GraphCacheTest, TheCacheFolderTakesTheCacheOfAListItCannotSitBeside) {
    std::filesystem::create_directory(cacheFile);
    const WordList first = Load();
    const std::filesystem::path kept = cacheHome / "zelor" / "Zelor.sp.graph";
    ASSERT_TRUE(std::filesystem::is_regular_file(kept));

    const auto yearAgo =
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    std::filesystem::last_write_time(kept, yearAgo);
    EXPECT_EQ(Load().Graph()->Nodes(), first.Graph()->Nodes());
    EXPECT_EQ(std::filesystem::last_write_time(kept), yearAgo);  // read, not written again
}

TEST_F(GraphCacheTest, AFailedLoadKeepsThePreviousListAndItsGraph) {
    WordList list = Load();
    const WordGraph* graph = list.Graph();
    WriteFile(folder / "bad", {1, 2, 3});
    EXPECT_FALSE(list.LoadWordListFrom(folder / "bad"));
    EXPECT_EQ(list.Graph(), graph);
    EXPECT_TRUE(list.Graph()->Contains(std::vector<Tile>{17, 9}));

    list.EmptyData();
    EXPECT_EQ(list.Graph(), nullptr);
    EXPECT_EQ(list.Anagrams(), nullptr);
}

}  // namespace
}  // namespace zelor::test
