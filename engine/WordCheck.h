// Verification of one text as a whole word of the loaded list.
#pragma once

#include <string_view>

#include "wordlist/WordList.h"

namespace zelor {

enum class CheckVerdict {
    Good,       // the text is a word of the list
    No,         // it is not (also for texts with '?', digits, spaces...)
    NoList,     // no list is loaded: message 2
    BadLength,  // shorter than 2 or longer than 15 characters: no verdict
};

// The text (UTF-8) is taken character by character, without filtering. The caller
// sounds the beep and keeps the window on top (not for NoList).
CheckVerdict CheckWord(const WordList& words, std::string_view text);

}  // namespace zelor
