// The preferences kept between runs (word list to load at start, interface
// language, number of results kept, zoom of the board window) and the rules
// that accept a stored value. The settings location itself is the platform layer's; this
// file only decides which stored numbers count and what "dict" is written as.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "wordlist/WordList.h"

namespace zelor {

// Names of the stored integer values.
inline constexpr std::string_view DictKey = "dict";
inline constexpr std::string_view LangKey = "lang";
inline constexpr std::string_view MotsKey = "mots";
inline constexpr std::string_view ZoomKey = "zoom";

// The zoom steps of the board window, in percent, smallest first; 100 is the
// window's own size.
inline constexpr std::array<int, 5> ZoomSteps{100, 125, 150, 200, 300};
inline constexpr int DefaultZoom = 100;

// The accepted numbers of kept results, in the order the preferences box lists them.
inline constexpr std::array<int, 5> KeepCountChoices{5, 10, 15, 30, 50};
// Both spellings of "no word list", whatever the interface language.
inline constexpr std::array<std::string_view, 2> NoWordListNames{"<Aucun>", "<None>"};

struct Settings {
    WordListIndex wordList = WordListIndex::Sowpods;
    std::uint8_t languageFlag = 1;  // 0 French, 1 English
    int keepCount = 30;
};

// Values as found in the settings location; empty when missing, unreadable or
// not an integer.
struct StoredSettings {
    std::optional<std::int64_t> dict;
    std::optional<std::int64_t> lang;
    std::optional<std::int64_t> mots;
};

// Takes each stored value that is in its accepted set (dict 0..4, lang 0..1,
// mots one of KeepCountChoices); any other value leaves that setting as it is.
void ApplyStoredSettings(const StoredSettings& stored, Settings& settings);

// The values to store at the end of a run: those in force, except that the
// word list comes from the preferences window's default-list text; a text that
// names no list keeps `settings.wordList` (the list in use).
Settings SettingsToStore(const Settings& settings, std::string_view defaultListText);

// "ODS".."ZINGARELLI" give their index, "<Aucun>" and "<None>" give None,
// compared exactly; any other text gives nothing.
std::optional<WordListIndex> WordListFromDefaultText(std::string_view text);
// The name of a list; empty for None.
std::string_view WordListName(WordListIndex index);

// "5", "10", "15", "30", "50" give their number, compared exactly.
std::optional<int> KeepCountFromText(std::string_view text);
bool IsKeepCountChoice(std::int64_t value);
bool IsZoomStep(std::int64_t value);
// The zoom a stored value gives: a zoom step as it is; anything else, a missing
// value included, the default.
int ZoomFromStored(std::optional<std::int64_t> stored);
// The step after `percent` in the direction's sign (+1 larger, -1 smaller),
// staying at the ends; a percent that is no step gives the default.
int NextZoomStep(int percent, int direction);

}  // namespace zelor
