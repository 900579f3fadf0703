#include "settings/Settings.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

namespace zelor {

bool IsKeepCountChoice(std::int64_t value) {
    return std::ranges::find(KeepCountChoices, value) != KeepCountChoices.end();
}

bool IsZoomStep(std::int64_t value) {
    return std::ranges::find(ZoomSteps, value) != ZoomSteps.end();
}

int ZoomFromStored(std::optional<std::int64_t> stored) {
    return stored && IsZoomStep(*stored) ? static_cast<int>(*stored) : DefaultZoom;
}

int NextZoomStep(int percent, int direction) {
    const auto it = std::ranges::find(ZoomSteps, percent);
    if (it == ZoomSteps.end()) return DefaultZoom;
    const auto index = (it - ZoomSteps.begin()) + (direction > 0 ? 1 : direction < 0 ? -1 : 0);
    return ZoomSteps[static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(index, 0, std::ssize(ZoomSteps) - 1))];
}

void ApplyStoredSettings(const StoredSettings& stored, Settings& settings) {
    if (stored.dict && *stored.dict >= 0 && *stored.dict <= 4) {
        settings.wordList = static_cast<WordListIndex>(*stored.dict);
    }
    if (stored.lang && (*stored.lang == 0 || *stored.lang == 1)) {
        settings.languageFlag = static_cast<std::uint8_t>(*stored.lang);
    }
    if (stored.mots && IsKeepCountChoice(*stored.mots)) {
        settings.keepCount = static_cast<int>(*stored.mots);
    }
}

Settings SettingsToStore(const Settings& settings, std::string_view defaultListText) {
    Settings stored = settings;
    stored.wordList = WordListFromDefaultText(defaultListText).value_or(settings.wordList);
    return stored;
}

std::optional<WordListIndex> WordListFromDefaultText(std::string_view text) {
    if (const auto it = std::ranges::find(WordListNames, text); it != WordListNames.end()) {
        return static_cast<WordListIndex>(it - WordListNames.begin());
    }
    if (std::ranges::find(NoWordListNames, text) != NoWordListNames.end()) {
        return WordListIndex::None;
    }
    return std::nullopt;
}

std::string_view WordListName(WordListIndex index) {
    const auto i = static_cast<std::size_t>(index);
    return i < WordListNames.size() ? WordListNames[i] : std::string_view{};
}

std::optional<int> KeepCountFromText(std::string_view text) {
    for (const int choice : KeepCountChoices) {
        if (text == std::to_string(choice)) return choice;
    }
    return std::nullopt;
}

}  // namespace zelor
