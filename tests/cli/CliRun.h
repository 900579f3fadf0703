// Test support: running the built zelor-cli and collecting what it printed.
#pragma once

#include <string>
#include <vector>

namespace zelor::test {

struct CliRun {
    int status = -1;  // exit status, -1 when the tool did not exit normally
    std::string out;
    std::string err;
};

// Runs zelor-cli with these arguments (no shell in between), `input` on its
// standard input.
CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input = "");

}  // namespace zelor::test
