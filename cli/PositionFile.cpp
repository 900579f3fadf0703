#include "cli/PositionFile.h"

#include <iostream>

#include "position/PositionText.h"
#include "position/TextFile.h"

namespace zelor::cli {
namespace {

Reading<std::string> ReadNamed(const std::string& file) {
    if (file == "-") return ReadTextStream(std::cin, "the standard input", MaxPositionTextBytes);
    return ReadTextFile(file, MaxPositionTextBytes);
}

std::string ShownName(const std::string& file) {
    return file == "-" ? "the standard input" : file;
}

// The position at `turn`, or a message.
Reading<Position> PositionAtTurn(const OpenedPosition& opened, std::optional<int> turn) {
    if (!turn) return {opened.position, {}};
    if (!opened.record) {
        return Reading<Position>::Refused("--turn applies to game records only");
    }
    const int count = static_cast<int>(opened.record->moves.size());
    if (*turn < 0 || *turn > count) {
        return Reading<Position>::Refused("--turn " + std::to_string(*turn) +
                                          ": the game record has " + std::to_string(count) +
                                          " move lines");
    }
    return {StepOf(*opened.record, *turn).position, {}};
}

}  // namespace

std::optional<Position> LoadPositionOrReport(const std::string& file, std::optional<int> turn) {
    const Reading<std::string> text = ReadNamed(file);
    if (!text.value) {
        std::cerr << "zelor-cli: " << text.error << '\n';
        return std::nullopt;
    }
    const Reading<OpenedPosition> opened = ReadPositionText(*text.value);
    Reading<Position> position = opened.value ? PositionAtTurn(*opened.value, turn)
                                              : Reading<Position>::Refused(opened.error);
    if (!position.value) {
        std::cerr << "zelor-cli: " << ShownName(file) << ": " << position.error << '\n';
        return std::nullopt;
    }
    return std::move(position.value);
}

}  // namespace zelor::cli
