// The numbered messages shown in warning boxes, in French and English.
#pragma once

#include <cstdint>
#include <string_view>

namespace zelor {

// LanguageFlag: 0 French, anything else English.
// Returns the UTF-8 text of message 1..9, an empty text for any other number.
std::string_view MessageText(int number, std::uint8_t languageFlag);

// Captions of the message boxes by kind (0 warning, 1 error, 2 information,
// 3 confirmation); always the French texts. Other kinds give the warning caption.
std::string_view MessageCaption(int kind);

}  // namespace zelor
