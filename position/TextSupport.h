// Small helpers shared by the readers of position texts: lines, words and the
// way a message shows a character.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "position/Position.h"

namespace zelor {

// The lines of a text, split at '\n', each without a final '\r'; a final line
// end makes no empty last line.
std::vector<std::string_view> SplitLines(std::string_view text);

// The runs of characters other than spaces and tabs.
std::vector<std::string_view> SplitWords(std::string_view text);

// The text without spaces, tabs, carriage returns and line ends at either end.
std::string_view Trim(std::string_view text);

// The character that starts at `offset` for a message: 'X' quoted when it is
// printable (a whole UTF-8 sequence included), else "the byte 0xNN".
std::string Describe(std::string_view text, std::size_t offset);
std::string Describe(char c);

// True when the text is `lowerName` with any of its letters in capitals.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerName);

// The tiles of a rack in capitals: letters of either case and '?' for a blank;
// any other character is refused with a message that starts with `field`.
Reading<std::string> ReadRackTiles(std::string_view tiles, std::string_view field);

// The number written by the whole text: an optional sign then decimal digits,
// at most 6 of them; nothing for any other text.
std::optional<int> ParseNumber(std::string_view text);

// The offset of the first byte that does not belong to a well-formed UTF-8
// sequence (overlong forms and surrogates refused), or nothing.
std::optional<std::size_t> FirstNonUtf8Byte(std::string_view text);

// The 1-based number of the line that holds `offset`.
int LineNumberAt(std::string_view text, std::size_t offset);

}  // namespace zelor
