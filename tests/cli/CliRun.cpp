#include "CliRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "CompiledFile.h"

extern char** environ;

namespace zelor::test {

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void WriteText(const std::filesystem::path& file, std::string_view text) {
    WriteFile(file, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::string RowHBoard(const std::string& word, int column) {
    std::string text;
    for (int r = 0; r < 15; ++r) {
        std::string row(15, '.');
        if (r == 7) row.replace(static_cast<std::size_t>(column - 1), word.size(), word);
        text += row + "\n";
    }
    return text;
}

CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input) {
    const TempFolder folder;
    const std::string inFile = (folder / "in").string();
    const std::string outFile = (folder / "out").string();
    const std::string errFile = (folder / "err").string();
    std::ofstream(inFile, std::ios::binary) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT, 0600);

    std::vector<std::string> all{ZELOR_CLI_PATH};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, ZELOR_CLI_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " ZELOR_CLI_PATH);
    int waitStatus = 0;
    waitpid(child, &waitStatus, 0);
    return {WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1, Contents(outFile),
            Contents(errFile)};
}

}  // namespace zelor::test
