// The few services the windows take from the platform: settings location, beep,
// staying on top, message boxes, help files and image files. Implemented on Qt
// (platform/Qt*.cpp), part of the window library.
#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/InstallFolder.h"

class QImage;
class QWidget;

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
void WriteSettings(const ProgramState& state, const QString& defaultListText);
// Where the settings live: the registry key on Windows, the path of the
// settings file elsewhere (read from XDG_CONFIG_HOME at each call).
QString SettingsLocation();

// The application's beep.
void Beep();
// Sets the window's stays-on-top hint once; calling it again on a window that
// already has the hint does nothing (no hide, move or activation).
void KeepOnTop(QWidget* window);
// Message `number` of the catalogue in a modal warning box captioned
// "Avertissement" (whatever the language), with a single OK button.
void ShowMessageNumber(QWidget* parent, int number, std::uint8_t languageFlag);
// Opens the help page of the language from the installation folders with the
// desktop's default handler; false when the file is missing or cannot be opened.
bool OpenHelpFile(const InstallFolders& folders, std::uint8_t languageFlag);
// Loads a ".bmp" image; on failure shows the standard error report (a modal
// critical box naming the file and the system's error text) and returns false.
bool LoadImageOrReport(QWidget* parent, const std::filesystem::path& file, QImage& image);
// The standard error report for a file operation that failed.
void ReportFileError(QWidget* parent, const std::filesystem::path& file, const QString& errorText);

// A path as Qt text, without loss on any platform.
QString PathText(const std::filesystem::path& path);
// UTF-8 text (the language tables, the message catalogue) as Qt text.
QString Utf8Text(std::string_view text);

// The windows' design font ("MS Sans Serif" 8 pt in the design): the platform's
// default user-interface font at that size.
QFont DesignFont(int pointSize = 8, bool bold = false);
// A window that the user cannot resize: client area `clientSize`, opened with
// its frame at `position` on the screen.
void PlaceFixedWindow(QWidget* window, QPoint position, QSize clientSize);

}  // namespace zelor::platform
