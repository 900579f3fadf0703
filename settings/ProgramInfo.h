// What the programs tell about themselves on the command line: the version set
// by the build, and the board window program's only two options.
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

namespace zelor {

// "1.0": the project's version.
std::string_view ProgramVersion();

// The board window program reads no command line, except that `--version` and
// `--help` as its first argument print their answer on `out` and end the run
// before any window exists; the help is French when the locale's language is
// (LC_ALL, LC_MESSAGES, LANG), English otherwise. The exit status for those,
// nothing for any other command line.
std::optional<int> AnswerInformationOption(int argc, const char* const* argv, std::ostream& out);

}  // namespace zelor
