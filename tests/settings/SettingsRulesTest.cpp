#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <tuple>

#include "settings/Settings.h"

namespace zelor {
namespace {

struct StoredCase {
    const char* name;
    StoredSettings stored;
    WordListIndex wordList;
    int languageFlag;
    int keepCount;
};

TEST(SettingsRules, StoredValuesOutsideTheirSetKeepTheDefaults) {
    constexpr auto big = std::numeric_limits<std::int64_t>::max();
    const StoredCase cases[] = {
        {"nothing stored", {}, WordListIndex::Sowpods, 1, 30},
        {"all accepted", {2, 0, 50}, WordListIndex::Twl98, 0, 50},
        {"no list", {4, 1, 5}, WordListIndex::None, 1, 5},
        {"first list", {0, 1, 10}, WordListIndex::Ods, 1, 10},
        {"mots 20", {{}, {}, 20}, WordListIndex::Sowpods, 1, 30},
        {"just outside", {5, 2, 0}, WordListIndex::Sowpods, 1, 30},
        {"negative", {-1, -1, -30}, WordListIndex::Sowpods, 1, 30},
        {"absurd", {big, big, big}, WordListIndex::Sowpods, 1, 30},
        {"dict beyond a byte", {256 + 2, 256, 256 + 30}, WordListIndex::Sowpods, 1, 30},
        {"one value only", {3, {}, {}}, WordListIndex::Zingarelli, 1, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;
        ApplyStoredSettings(c.stored, settings);
        EXPECT_EQ(settings.wordList, c.wordList);
        EXPECT_EQ(settings.languageFlag, c.languageFlag);
        EXPECT_EQ(settings.keepCount, c.keepCount);
    }
}

TEST(SettingsRules, OnlyAZoomStepIsTakenFromTheStoredZoom) {
    const std::pair<std::optional<std::int64_t>, int> cases[] = {
        {std::nullopt, 100},
        {125, 125},
        {300, 300},
        {0, 100},
        {120, 100},
        {-200, 100},
        {std::numeric_limits<std::int64_t>::max(), 100},
    };
    for (const auto& [stored, zoom] : cases)
        EXPECT_EQ(ZoomFromStored(stored), zoom);
}

TEST(SettingsRules, ZoomStepsGoUpAndDownAndStopAtTheEnds) {
    const std::tuple<int, int, int> cases[] = {
        {100, +1, 125}, {200, +1, 300}, {300, +1, 300}, {150, -1, 125},
        {100, -1, 100}, {300, -1, 200}, {130, +1, 100},
    };
    for (const auto& [from, direction, to] : cases)
        EXPECT_EQ(NextZoomStep(from, direction), to) << from << " " << direction;
}

TEST(SettingsRules, DictIsTakenFromTheDefaultListText) {
    const Settings inUse{WordListIndex::Zingarelli, 0, 15};
    const std::pair<const char*, WordListIndex> cases[] = {
        {"ODS", WordListIndex::Ods},
        {"SOWPODS", WordListIndex::Sowpods},
        {"TWL98", WordListIndex::Twl98},
        {"ZINGARELLI", WordListIndex::Zingarelli},
        {"<Aucun>", WordListIndex::None},
        {"<None>", WordListIndex::None},
        // Any other text, letter case and spaces included, keeps the list in use.
        {"sowpods", WordListIndex::Zingarelli},
        {"ODS ", WordListIndex::Zingarelli},
        {"", WordListIndex::Zingarelli},
        {"<aucun>", WordListIndex::Zingarelli},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const Settings stored = SettingsToStore(inUse, text);
        EXPECT_EQ(stored.wordList, expected);
        EXPECT_EQ(stored.languageFlag, 0);
        EXPECT_EQ(stored.keepCount, 15);
    }
}

TEST(SettingsRules, ListNamesRoundTrip) {
    for (int i = 0; i < 4; ++i) {
        const auto index = static_cast<WordListIndex>(i);
        EXPECT_EQ(WordListFromDefaultText(WordListName(index)), index);
    }
    EXPECT_EQ(WordListName(WordListIndex::None), "");
}

TEST(SettingsRules, KeepCountTextMustBeExact) {
    for (const int choice : KeepCountChoices) {
        EXPECT_EQ(KeepCountFromText(std::to_string(choice)), choice);
    }
    for (const char* text : {"20", "030", " 30", "30 ", "+5", "", "5O", "1e1"}) {
        EXPECT_EQ(KeepCountFromText(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace zelor
