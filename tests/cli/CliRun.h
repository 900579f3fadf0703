// Test support: running the built zelor-cli and collecting what it printed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zelor::test {

struct CliRun {
    int status = -1;  // exit status, -1 when the tool did not exit normally
    std::string out;
    std::string err;
};

// Writes the text to the file, replacing it.
void WriteText(const std::filesystem::path& file, std::string_view text);

// A board text whose row H holds `word` from `column` (1-based); every other
// square is empty.
std::string RowHBoard(const std::string& word = "", int column = 7);

// Runs zelor-cli with these arguments (no shell in between), `input` on its
// standard input.
CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input = "");

}  // namespace zelor::test
