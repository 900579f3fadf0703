// Settings kept between runs in the settings file of XDG_CONFIG_HOME.
#include <gtest/gtest.h>

#include <fstream>

#include "gui/shared/PlatformServices.h"
#include "settings/ProgramState.h"
#include "tests/gui/common/TestFolders.h"

namespace zelor {
namespace {

void WriteSettingsFile(const test::TestFolders& folders, std::string_view content) {
    std::filesystem::create_directories(folders.settingsFile().parent_path());
    std::ofstream(folders.settingsFile(), std::ios::binary) << content;
}

class SettingsStorage : public ::testing::Test {
  protected:
    ProgramState ReadFresh() {
        ProgramState state(folders.home());
        platform::ReadSettings(state);
        return state;
    }

    test::TestFolders folders;
};

TEST_F(SettingsStorage, LocationFollowsXdgConfigHome) {
    EXPECT_EQ(platform::SettingsLocation(), folders.settingsFile().string());
}

TEST_F(SettingsStorage, NothingStoredKeepsTheDefaults) {
    const ProgramState state = ReadFresh();
    EXPECT_EQ(state.words.index, WordListIndex::Sowpods);
    EXPECT_EQ(state.LanguageFlag, 1);
    EXPECT_EQ(state.request.KeepCount, 30);
}

TEST_F(SettingsStorage, WrittenValuesAreReadBack) {
    ProgramState state(folders.home());
    state.words.index = WordListIndex::Ods;
    state.LanguageFlag = 0;
    state.request.KeepCount = 50;
    platform::WriteSettings(state, "TWL98");
    ASSERT_TRUE(std::filesystem::exists(folders.settingsFile()));

    const ProgramState next = ReadFresh();
    EXPECT_EQ(next.words.index, WordListIndex::Twl98);  // the default-list text wins
    EXPECT_EQ(next.LanguageFlag, 0);
    EXPECT_EQ(next.request.KeepCount, 50);
}

TEST_F(SettingsStorage, UnknownDefaultListTextStoresTheListInUse) {
    ProgramState state(folders.home());
    state.words.index = WordListIndex::Zingarelli;
    platform::WriteSettings(state, "ZING");
    EXPECT_EQ(ReadFresh().words.index, WordListIndex::Zingarelli);
    platform::WriteSettings(state, "<None>");
    EXPECT_EQ(ReadFresh().words.index, WordListIndex::None);
}

struct FileCase {
    const char* name;
    std::string_view content;
    WordListIndex wordList;
    int languageFlag;
    int keepCount;
};

TEST_F(SettingsStorage, DamagedOrOddValuesKeepTheirDefaults) {
    const FileCase cases[] = {
        {"all good", "[General]\ndict=2\nlang=0\nmots=15\n", WordListIndex::Twl98, 0, 15},
        {"out of range", "[General]\ndict=5\nlang=2\nmots=20\n", WordListIndex::Sowpods, 1, 30},
        {"text values", "[General]\ndict=abc\nlang=1.0\nmots=\n", WordListIndex::Sowpods, 1, 30},
        {"a list", "[General]\ndict=1, 2\nlang=0\n", WordListIndex::Sowpods, 0, 30},
        {"absurd numbers", "[General]\ndict=99999999999999999999999\nmots=-30\n",
         WordListIndex::Sowpods, 1, 30},
        {"wrong section", "[Other]\ndict=2\n", WordListIndex::Sowpods, 1, 30},
        {"binary junk", std::string_view("\0\xff\xfe[Gen\ndi\x01ct=3\n\\xzz\n[[[\n", 24),
         WordListIndex::Sowpods, 1, 30},
        {"empty file", "", WordListIndex::Sowpods, 1, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A file of its own for each case: Qt keeps a parsed file in memory
        // while its size and time stamp stay the same.
        const test::TestFolders caseFolders;
        WriteSettingsFile(caseFolders, c.content);
        const ProgramState state = ReadFresh();
        EXPECT_EQ(state.words.index, c.wordList);
        EXPECT_EQ(state.LanguageFlag, c.languageFlag);
        EXPECT_EQ(state.request.KeepCount, c.keepCount);
    }
}

TEST_F(SettingsStorage, WritingRepairsADamagedFile) {
    WriteSettingsFile(folders, std::string_view("\0\xff[[[\n\\xzz\n", 11));
    ProgramState state(folders.home());
    state.LanguageFlag = 0;
    state.request.KeepCount = 5;
    platform::WriteSettings(state, "ODS");
    const ProgramState next = ReadFresh();
    EXPECT_EQ(next.words.index, WordListIndex::Ods);
    EXPECT_EQ(next.LanguageFlag, 0);
    EXPECT_EQ(next.request.KeepCount, 5);
}

TEST_F(SettingsStorage, UnwritableLocationIsSilent) {
    // The configuration folder is a plain file: no folder can be made in it.
    std::filesystem::remove_all(folders.config());
    std::ofstream(folders.config()) << "not a folder";
    const ProgramState state(folders.home());
    platform::WriteSettings(state, "ODS");
    EXPECT_FALSE(std::filesystem::is_directory(folders.config()));
    EXPECT_EQ(ReadFresh().words.index, WordListIndex::Sowpods);
}

}  // namespace
}  // namespace zelor
