// The fixed positions of zelor-cli bench.
#pragma once

#include <string_view>
#include <vector>

namespace zelor::cli {

struct BenchPosition {
    std::string_view name;
    std::string_view board;  // 15 lines of 15 characters, as in a board file
    std::vector<std::string_view> racks;
};

// Six mid-game positions, each with two racks of each class: 7 letters, 6
// letters and a blank, 5 letters and two blanks, 15 letters. They never change,
// so that the checksum of the results compares any two versions of the searches.
const std::vector<BenchPosition>& BuiltInBenchPositions();

}  // namespace zelor::cli
