// Position texts of any form, game records first: a refused text gets a
// message that names the line (or the size); an accepted game record has one
// board per step, each with squares of the board text form, and every step
// reads back from its CGP line.
#include <algorithm>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "position/Cgp.h"
#include "position/PositionText.h"

namespace zelor::fuzz {
namespace {

bool IsSquareMark(char c) {
    return c == '.' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void CheckRecord(const GameRecord& record) {
    Require(record.boards.size() == record.moves.size() + 1, "one board per step");
    const int steps = static_cast<int>(record.moves.size());
    for (int turn = 0; turn <= steps; ++turn) {
        const GameStep step = StepOf(record, turn);
        Require(
            std::all_of(step.position.squares.begin(), step.position.squares.end(), IsSquareMark),
            "only squares of the board text form");
        Require((step.next == nullptr) == (turn == steps), "a next move until the end");
        const Reading<Position> again = ParseCgp(WriteCgp(step.position));
        Require(again.value && again.value->squares == step.position.squares,
                "the step reads back from its CGP line");
    }
}

void CheckText(const std::string& text) {
    const Reading<GameRecord> direct = ParseGameRecord(text);
    if (direct.value) {
        CheckRecord(*direct.value);
    } else {
        Require(direct.error.rfind("line ", 0) == 0, "the message names the line");
    }
    const Reading<OpenedPosition> opened = ReadPositionText(text);
    if (!opened.value) {
        Require(opened.error.rfind("line ", 0) == 0 ||
                    opened.error.find("too large") != std::string::npos,
                "the message names the line");
        return;
    }
    if (opened.value->record) CheckRecord(*opened.value->record);
}

}  // namespace
}  // namespace zelor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    zelor::fuzz::CheckText(std::string(reinterpret_cast<const char*>(bytes), size));
    return 0;
}
