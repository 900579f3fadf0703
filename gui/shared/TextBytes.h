// The core works on one byte per character. A character outside ASCII becomes a
// byte that the code table lacks, so that it matches no letter (an accented
// capital is not a letter of the word lists).
#pragma once

#include <QString>

#include <string>

namespace zelor {

inline constexpr char ByteOutsideCodeTable = '\x7f';

inline std::string TextBytes(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        bytes += c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : ByteOutsideCodeTable;
    }
    return bytes;
}

}  // namespace zelor
