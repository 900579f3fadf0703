#include "tests/gui/manual/WindowTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "settings/MessageCatalogue.h"
#include "wordlist/WordList.h"

namespace zelor::test {

std::string CompiledListBytes(const std::vector<std::string>& words) {
    std::map<std::size_t, std::map<std::string, std::string>> sections;  // length -> key -> word
    for (const std::string& word : words) {
        std::string key = word;
        std::sort(key.begin(), key.end());
        sections[word.size()][key] = word;
    }
    std::string header(HeaderSize, '\0');
    std::copy(FileMarker.begin(), FileMarker.end(), header.begin() + 56);
    std::string body;
    for (int length = MinWordLength; length <= MaxWordLength; ++length) {
        std::string section;
        for (const auto& [key, word] : sections[static_cast<std::size_t>(length)]) {
            section += key + word;
        }
        const auto size = static_cast<std::uint32_t>(section.size());
        for (int byte = 0; byte < 4; ++byte) {
            header[static_cast<std::size_t>(4 * (length - 2) + byte)] =
                static_cast<char>(size >> (8 * byte));
        }
        body += section;
    }
    for (char& c : body)
        c = static_cast<char>(c + StoredByteOffset);
    return header + body;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QString CatalogueMessage(int number, std::uint8_t languageFlag) {
    const std::string_view text = MessageText(number, languageFlag);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void WriteImages(const std::filesystem::path& installFolder) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    for (const char* name :
         {"fond.bmp", "bois.bmp", "jaune.bmp", "droite.bmp", "bas.bmp", "fond1.bmp"}) {
        image.save(QString::fromStdString((installFolder / name).string()), "BMP");
    }
}

ModalAnswerer::ModalAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerActiveModal(); });
    timer_.start();
}

ModalAnswerer::~ModalAnswerer() {
    timer_.stop();
}

void ModalAnswerer::AnswerActiveModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages << box->text();
        box->done(QMessageBox::Ok);
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        if (fileDialogAnswer) {
            fileDialogAnswer(*dialog);
        } else {
            dialog->reject();
        }
    } else if (auto* other = qobject_cast<QDialog*>(modal)) {
        other->reject();
    }
}

}  // namespace zelor::test
