// Reading the board from a picture in the board window: a file chosen in the
// position menu or dropped on the window, or an image pasted or dropped as
// pixels. A
// board that was read goes out for the player to confirm; a picture that gives
// none is reported with the reason and changes nothing.
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "gui/board/BoardWindow.h"

namespace {

using zelor::PositionTextId;
using zelor::scan::ScanStatus;

// Why a picture gave no board, by the reader's answer.
constexpr std::pair<ScanStatus, PositionTextId> Reasons[] = {
    {ScanStatus::NotAPicture, PositionTextId::PictureNotReadable},
    {ScanStatus::TooLarge, PositionTextId::PictureTooLarge},
    {ScanStatus::NoBoard, PositionTextId::PictureWithoutBoard},
};

PositionTextId ReasonOf(ScanStatus status) {
    const auto* found =
        std::find_if(std::begin(Reasons), std::end(Reasons),
                     [status](const auto& reason) { return reason.first == status; });
    return found == std::end(Reasons) ? PositionTextId::PictureNotReadable : found->second;
}

// The first bytes of the picture files that are read, and their usual extensions.
constexpr std::string_view PictureSignatures[] = {"\x89PNG", "\xFF\xD8\xFF", "BM"};
constexpr std::string_view PictureExtensions[] = {"png", "jpg", "jpeg", "jpe", "bmp"};

zelor::scan::BoardReading ReadImage(const QImage& image) {
    // Refused before a copy of its pixels is made.
    if (std::max(image.width(), image.height()) > zelor::scan::MaxPictureSide ||
        static_cast<std::uint64_t>(image.width()) * static_cast<std::uint64_t>(image.height()) >
            zelor::scan::MaxPicturePixels) {
        zelor::scan::BoardReading tooLarge;
        tooLarge.status = ScanStatus::TooLarge;
        return tooLarge;
    }
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    return zelor::scan::ReadBoardPixels({pixels.constBits(), pixels.width(), pixels.height(),
                                         static_cast<std::size_t>(pixels.bytesPerLine()),
                                         zelor::scan::PixelOrder::Rgba});
}

// Reading a large picture takes a moment: the pointer says so meanwhile.
template <typename Read>
zelor::scan::BoardReading WhileWaiting(Read read) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    zelor::scan::BoardReading reading = read();
    QApplication::restoreOverrideCursor();
    return reading;
}

}  // namespace

bool TForm3::IsPictureFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray start = file.read(4);
        const std::string_view first(start.constData(), static_cast<std::size_t>(start.size()));
        for (std::string_view signature : PictureSignatures) {
            if (first.starts_with(signature)) return true;
        }
    }
    const std::string suffix = QFileInfo(path).suffix().toLower().toStdString();
    return std::ranges::find(PictureExtensions, suffix) != std::end(PictureExtensions);
}

void TForm3::AskPictureFile() {
    const QString path =
        QFileDialog::getOpenFileName(this, PositionTextIn(PositionTextId::OpenPicture).remove('&'),
                                     QString(), PositionTextIn(PositionTextId::PictureFilter));
    if (!path.isEmpty()) OpenBoardPicture(path);
}

bool TForm3::OpenBoardPicture(const QString& path) {
    if (RefuseWhileSearching()) return false;
    const QString heading = PositionTextIn(PositionTextId::RefusedPicture).arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportRefused(heading, file.errorString().toStdString());
        return false;
    }
    if (file.size() > static_cast<qint64>(zelor::scan::MaxPictureFileBytes)) {
        ReportRefused(heading, PositionTextIn(PositionTextId::PictureTooLarge).toStdString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    const zelor::scan::BoardReading reading = WhileWaiting([&bytes] {
        return zelor::scan::ReadBoardPicture(
            std::span(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size()));
    });
    // Only a picture that the reader took whole is decoded again to be shown.
    QImage picture;
    if (reading.status == ScanStatus::Read) picture.loadFromData(bytes);
    return OfferReading(picture, reading, heading);
}

bool TForm3::PasteBoardPicture() {
    if (RefuseWhileSearching()) return false;
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) {
        ReportRefused(PositionTextIn(PositionTextId::NoClipboardPicture), {});
        return false;
    }
    return ReadBoardImage(image, PositionTextId::RefusedClipboardPicture);
}

bool TForm3::ReadBoardImage(const QImage& image, PositionTextId heading) {
    const zelor::scan::BoardReading reading = WhileWaiting([&image] { return ReadImage(image); });
    return OfferReading(image, reading, PositionTextIn(heading));
}

bool TForm3::OfferReading(const QImage& picture, const zelor::scan::BoardReading& reading,
                          const QString& heading) {
    if (reading.status != ScanStatus::Read) {
        ReportRefused(heading, PositionTextIn(ReasonOf(reading.status)).toStdString());
        return false;
    }
    emit BoardPictureRead(picture, reading);
    return true;
}
