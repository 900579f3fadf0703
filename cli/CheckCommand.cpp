#include "cli/Commands.h"

namespace zelor::cli {

void AddCheckCommand(CLI::App& app, int& exitCode) {
    (void)app;
    (void)exitCode;
}

}  // namespace zelor::cli
