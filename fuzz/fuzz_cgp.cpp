// CGP lines: a refused line gets a message that names the line; an accepted
// one holds only squares of the board text form, and written again it reads
// back as the same position.
#include <algorithm>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "position/Cgp.h"

namespace zelor::fuzz {
namespace {

bool IsSquareMark(char c) {
    return c == '.' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void CheckCgp(const std::string& text) {
    const Reading<Position> read = ParseCgp(text);
    if (!read.value) {
        Require(read.error.rfind("line ", 0) == 0, "the message names the line");
        return;
    }
    const Position& position = *read.value;
    Require(std::all_of(position.squares.begin(), position.squares.end(), IsSquareMark),
            "only squares of the board text form");
    const std::string written = WriteCgp(position);
    const Reading<Position> again = ParseCgp(written);
    Require(again.value.has_value(), "the written line reads back");
    Require(again.value->squares == position.squares, "the same squares");
    Require(again.value->zeroTurns == position.zeroTurns, "the same scoreless turns");
    Require(again.value->lexicon == position.lexicon, "the same lexicon");
    Require(again.value->RackToMove() == position.RackToMove(), "the same rack to move");
    Require(WriteCgp(*again.value) == written, "written twice, the same line");
}

}  // namespace
}  // namespace zelor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    zelor::fuzz::CheckCgp(std::string(reinterpret_cast<const char*>(bytes), size));
    return 0;
}
