// zelor-cli: the searches, the word verification and the word-list compiler
// without a window, for scripts, tests and measurements.
#include <exception>
#include <iostream>
#include <string>

#include "cli/Commands.h"
#include "settings/ProgramInfo.h"

int main(int argc, char** argv) {
    CLI::App app{"Motabule move finder: search, verify and compile word lists without a window."};
    app.set_version_flag("--version", "zelor-cli " + std::string(zelor::ProgramVersion()));
    app.require_subcommand(1);
    int exitCode = 0;
    zelor::cli::AddCompileCommand(app, exitCode);
    zelor::cli::AddCheckCommand(app, exitCode);
    zelor::cli::AddSolveCommand(app, exitCode);
    zelor::cli::AddBenchCommand(app, exitCode);
    zelor::cli::AddPositionCommand(app, exitCode);
    zelor::cli::AddScanCommand(app, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help prints and succeeds; every other parse error is a usage error.
        return app.exit(error) == 0 ? 0 : zelor::cli::ExitFailure;
    } catch (const std::exception& error) {
        std::cerr << "zelor-cli: " << error.what() << '\n';
        return zelor::cli::ExitFailure;
    }
    return exitCode;
}
