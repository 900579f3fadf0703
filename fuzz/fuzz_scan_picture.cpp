// Arbitrary bytes through the whole board reader: decoding, finding the board, reading the
// squares and the rack. Whatever the bytes, it answers with a status, and a board it reads
// holds only the characters of board text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "scan/BoardScan.h"

namespace {

bool BoardCharacter(char c) {
    return c == '.' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool RackCharacter(char c) {
    return c == '?' || (c >= 'A' && c <= 'Z');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zelor::scan;
    BoardReading reading = ReadBoardPicture(std::span<const unsigned char>(data, size));
    if (reading.status != ScanStatus::Read) {
        if (reading.message.empty()) std::abort();
        return 0;
    }
    for (const auto& row : reading.squares)
        for (char c : row)
            if (!BoardCharacter(c)) std::abort();
    for (char c : reading.rack)
        if (!RackCharacter(c)) std::abort();
    return 0;
}
