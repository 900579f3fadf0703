// The services that differ by operating system and that the windows take from
// the platform: settings location, beep, help files. Declared here in plain C++;
// the implementation is the windows' (gui/shared), on Qt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/InstallFolder.h"

namespace zelor {
struct ProgramState;
}

namespace zelor::platform {

// Reads "dict", "lang" and "mots" from the settings location into the state
// (word-list index, LanguageFlag, request.KeepCount); a missing, unreadable,
// non-integer or out-of-range value keeps what the state holds.
void ReadSettings(ProgramState& state);
// Writes the three values; "dict" comes from the preferences window's
// default-list text ("ODS".."ZINGARELLI", "<Aucun>"/"<None>"), any other text
// gives the list in use. A location that cannot be written is silent.
void WriteSettings(const ProgramState& state, std::string_view defaultListText);
// Where the settings live: the registry key on Windows, the path of the
// settings file elsewhere (read from XDG_CONFIG_HOME at each call).
std::string SettingsLocation();

// The application's beep.
void Beep();
// Opens the help page of the language from the installation folders with the
// desktop's default handler; false when the file is missing or cannot be opened.
bool OpenHelpFile(const InstallFolders& folders, std::uint8_t languageFlag);

}  // namespace zelor::platform
