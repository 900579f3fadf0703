// The Qt side of the platform layer: the services of platform/Platform.h, plus
// staying on top, message boxes, image files, fonts and the texts of paths.
#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/Platform.h"

class QImage;
class QWidget;

namespace zelor::platform {

// Sets the window's stays-on-top hint once; calling it again on a window that
// already has the hint does nothing (no hide, move or activation).
void KeepOnTop(QWidget* window);
// Message `number` of the catalogue in a modal warning box captioned
// "Avertissement" (whatever the language), with a single OK button.
void ShowMessageNumber(QWidget* parent, int number, std::uint8_t languageFlag);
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
