// Message boxes: the numbered messages and the error report for files.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>

#include "gui/shared/PlatformServices.h"
#include "settings/MessageCatalogue.h"

namespace zelor::platform {
QString Utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

void ShowMessageNumber(QWidget* parent, int number, std::uint8_t languageFlag) {
    QMessageBox box(QMessageBox::Warning, Utf8Text(MessageCaption(0)),
                    Utf8Text(MessageText(number, languageFlag)), QMessageBox::Ok, parent);
    box.exec();
}

void ReportFileError(QWidget* parent, const std::filesystem::path& file, const QString& errorText) {
    // Captioned with the application's title, as the platform's own reports are.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    QDir::toNativeSeparators(PathText(file)) + QStringLiteral("\n\n") + errorText,
                    QMessageBox::Ok, parent);
    box.exec();
}

bool LoadImageOrReport(QWidget* parent, const std::filesystem::path& file, QImage& image) {
    // Opening the file first gives the system's own text for a missing or
    // forbidden file; the reader then judges the content.
    QFile source(PathText(file));
    if (!source.open(QIODevice::ReadOnly)) {
        ReportFileError(parent, file, source.errorString());
        return false;
    }
    QImageReader reader(&source);
    QImage loaded;
    if (!reader.read(&loaded)) {
        ReportFileError(parent, file, reader.errorString());
        return false;
    }
    image = std::move(loaded);
    return true;
}

}  // namespace zelor::platform
