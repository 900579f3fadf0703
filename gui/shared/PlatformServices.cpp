// Beep, staying on top and the help pages.
#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include "gui/shared/PlatformServices.h"

namespace zelor::platform {

void Beep() {
    QApplication::beep();
}

void KeepOnTop(QWidget* window) {
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
    // Changing the flags of a visible window hides it: show it again where it
    // was, without taking the focus from the window that has it.
    const bool wasVisible = window->isVisible();
    const bool showedWithoutActivating = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (!wasVisible) return;
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, showedWithoutActivating);
}

bool OpenHelpFile(const InstallFolders& folders, std::uint8_t languageFlag) {
#ifdef _WIN32
    const char* name = languageFlag == 0 ? "st.chm" : "ste.chm";
#else
    const char* name = languageFlag == 0 ? "st.html" : "ste.html";
#endif
    const std::filesystem::path file = folders.Find(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(PathText(file)));
}

}  // namespace zelor::platform
