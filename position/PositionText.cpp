#include "position/PositionText.h"

#include "position/BoardText.h"
#include "position/Cgp.h"
#include "position/TextSupport.h"

namespace zelor {
namespace {

using OpenedReading = Reading<OpenedPosition>;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view FirstFilledLine(std::string_view text) {
    for (std::string_view line : SplitLines(text)) {
        if (!Trim(line).empty()) return Trim(line);
    }
    return {};
}

// ISO 8859-1 bytes as UTF-8: every byte is the code point of its value.
std::string Latin1ToUtf8(std::string_view text) {
    std::string utf8;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

OpenedReading FromPosition(PositionFormat format, Reading<Position> read) {
    if (!read.value) return OpenedReading::Refused(read.error);
    return {OpenedPosition{format, std::move(*read.value), std::nullopt}, {}};
}

OpenedReading ReadInFormat(std::string_view text) {
    const PositionFormat format = DetectPositionFormat(text);
    if (format == PositionFormat::Cgp) return FromPosition(format, ParseCgp(text));
    if (format == PositionFormat::BoardText) {
        Reading<Squares> squares = ParseBoardText(text);
        if (!squares.value) return OpenedReading::Refused(squares.error);
        Position position;
        position.squares = *squares.value;
        return {OpenedPosition{format, position, std::nullopt}, {}};
    }
    Reading<GameRecord> record = ParseGameRecord(text);
    if (!record.value) return OpenedReading::Refused(record.error);
    const GameRecord& game = *record.value;
    Position last = StepOf(game, static_cast<int>(game.moves.size())).position;
    return {OpenedPosition{format, std::move(last), std::move(record.value)}, {}};
}

}  // namespace

PositionFormat DetectPositionFormat(std::string_view text) {
    const std::string_view first = FirstFilledLine(text);
    if (!first.empty() && (first.front() == '#' || first.front() == '>')) {
        return PositionFormat::GameRecord;
    }
    const std::vector<std::string_view> words = SplitWords(first);
    if (!words.empty() && words.front().find('/') != std::string_view::npos) {
        return PositionFormat::Cgp;
    }
    return PositionFormat::BoardText;
}

Reading<OpenedPosition> ReadPositionText(std::string_view text) {
    if (text.size() > MaxPositionTextBytes) {
        return OpenedReading::Refused("the text is too large (more than 1 MiB)");
    }
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        text.remove_prefix(ByteOrderMark.size());
    }
    const std::optional<std::size_t> bad = FirstNonUtf8Byte(text);
    if (!bad) return ReadInFormat(text);
    if (DetectPositionFormat(text) == PositionFormat::GameRecord && !DeclaresUtf8(text)) {
        return ReadInFormat(Latin1ToUtf8(text));
    }
    return OpenedReading::Refused("line " + std::to_string(LineNumberAt(text, *bad)) + ": " +
                                  Describe(text[*bad]) + " does not belong to UTF-8 text");
}

}  // namespace zelor
