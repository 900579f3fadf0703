// The commands of zelor-cli. Each Add*Command registers its subcommand on the
// application; its callback stores the process exit status in exitCode.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>

namespace zelor::cli {

// Exit status for bad arguments, unreadable files and lists that cannot be used.
inline constexpr int ExitFailure = 2;

void AddCompileCommand(CLI::App& app, int& exitCode);
void AddCheckCommand(CLI::App& app, int& exitCode);
void AddSolveCommand(CLI::App& app, int& exitCode);
void AddBenchCommand(CLI::App& app, int& exitCode);
void AddPositionCommand(CLI::App& app, int& exitCode);
void AddScanCommand(CLI::App& app, int& exitCode);

// The --turn K option of position and solve.
CLI::Option* AddTurnOption(CLI::App& command, std::optional<int>& turn);

}  // namespace zelor::cli
