// The settings location: the registry key on Windows, Qt's native settings file
// ZoRized/ZoRized.conf in the user's configuration folder elsewhere. The rules
// for which values count live in settings/Settings.
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <optional>

#include "gui/shared/PlatformServices.h"
#include "settings/ProgramState.h"
#include "settings/Settings.h"

namespace zelor::platform {
namespace {

QString KeyName(std::string_view key) {
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

// An integer value, or nothing when it is missing or holds anything else
// (text, a list, a number too large for 64 bits).
std::optional<std::int64_t> ReadInteger(const QSettings& settings, std::string_view key) {
    const QVariant value = settings.value(KeyName(key));
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!value.isValid() || !ok) return std::nullopt;
    return number;
}

Settings SettingsOf(const ProgramState& state) {
    return {state.words.index, state.LanguageFlag, state.request.KeepCount};
}

}  // namespace

std::string SettingsLocation() {
#ifdef _WIN32
    return "HKEY_LOCAL_MACHINE\\Software\\ZoRized";
#else
    // Read at each call, so that XDG_CONFIG_HOME set after start is honoured.
    return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/ZoRized/ZoRized.conf"))
        .toStdString();
#endif
}

void ReadSettings(ProgramState& state) {
    const QSettings settings(QString::fromStdString(SettingsLocation()), QSettings::NativeFormat);
    // A location that cannot be read or parsed counts as holding nothing.
    if (settings.status() != QSettings::NoError) return;
    const StoredSettings stored{ReadInteger(settings, DictKey), ReadInteger(settings, LangKey),
                                ReadInteger(settings, MotsKey)};
    Settings values = SettingsOf(state);
    ApplyStoredSettings(stored, values);
    state.words.index = values.wordList;
    state.LanguageFlag = values.languageFlag;
    state.request.KeepCount = values.keepCount;
    state.ZoomPercent = ZoomFromStored(ReadInteger(settings, ZoomKey));
}

void WriteSettings(const ProgramState& state, std::string_view defaultListText) {
    const Settings values = SettingsToStore(SettingsOf(state), defaultListText);
    QSettings settings(QString::fromStdString(SettingsLocation()), QSettings::NativeFormat);
    // Qt writes the file through a temporary and renames it, so a failure
    // leaves the previous file whole; a location that cannot be written is
    // silent by design.
    settings.setValue(KeyName(DictKey), static_cast<int>(values.wordList));
    settings.setValue(KeyName(LangKey), static_cast<int>(values.languageFlag));
    settings.setValue(KeyName(MotsKey), values.keepCount);
    // The zoom is stored only away from the window's own size, so that a run
    // that never zooms leaves the settings as they were.
    if (state.ZoomPercent == DefaultZoom) {
        settings.remove(KeyName(ZoomKey));
    } else {
        settings.setValue(KeyName(ZoomKey), state.ZoomPercent);
    }
    settings.sync();
}

}  // namespace zelor::platform
