// What the manual window's tests share: compiled list files written byte by
// byte, the windows' images, and an answerer for the modal boxes and the file
// dialog that its commands open.
#pragma once

#include <QFileDialog>
#include <QStringList>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Readable texts in the tests' failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zelor::test {

// A compiled list file holding these words (capitals, 2..15 letters, no two
// with the same sorted letters), in the format the loader reads.
std::string CompiledListBytes(const std::vector<std::string>& words);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& file);

// Message `number` of the catalogue as the boxes show it.
QString CatalogueMessage(int number, std::uint8_t languageFlag);

// Small stand-ins for the images that the board and manual windows load.
void WriteImages(const std::filesystem::path& installFolder);

// While it lives, every modal window that opens is answered at once: a message
// box is recorded and closed, a file dialog is handed to fileDialogAnswer (or
// cancelled when there is none), any other dialog is cancelled.
class ModalAnswerer {
  public:
    ModalAnswerer();
    ~ModalAnswerer();

    std::function<void(QFileDialog&)> fileDialogAnswer;
    QStringList messages;  // texts of the message boxes, in order

  private:
    void AnswerActiveModal();
    QTimer timer_;
};

}  // namespace zelor::test
