// zelor-cli position: the position of a board text, CGP or game record file,
// printed as a board text.
#include <iostream>
#include <memory>
#include <optional>

#include "cli/Commands.h"
#include "cli/PositionFile.h"
#include "position/BoardText.h"

namespace zelor::cli {
namespace {

constexpr const char* PositionHelp =
    "Print the position of FILE as a board text (15 lines of 15 characters, '.' an empty "
    "square, 'A'-'Z' a tile, 'a'-'z' a blank), then a line \"rack: RACK\" when the file gives "
    "the rack of the player to move.\n"
    "FILE is a board text, a CGP line or a game record, told apart by the content; '-' reads "
    "standard input. For a game record the position is the one after its first K move lines "
    "(lines that start with '>'), after all of them without --turn; the rack is the one written "
    "on the next move line (after the last one, the #rack line of the player to move).\n"
    "A refused file prints a message that names the line at fault on standard error, exit "
    "status 2.";

struct PositionArguments {
    std::string file;
    std::optional<int> turn;
};

int RunPosition(const PositionArguments& arguments) {
    const std::optional<Position> position = LoadPositionOrReport(arguments.file, arguments.turn);
    if (!position) return ExitFailure;
    std::cout << WriteBoardText(position->squares);
    if (!position->RackToMove().empty()) std::cout << "rack: " << position->RackToMove() << '\n';
    return 0;
}

}  // namespace

CLI::Option* AddTurnOption(CLI::App& command, std::optional<int>& turn) {
    return command
        .add_option("--turn", turn,
                    "for a game record: the position after its first K move lines "
                    "(default: all of them)")
        ->type_name("K");
}

void AddPositionCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("position", PositionHelp);
    auto arguments = std::make_shared<PositionArguments>();
    AddTurnOption(*command, arguments->turn);
    command
        ->add_option("FILE", arguments->file,
                     "board text, CGP or game record; - for standard input")
        ->required();
    command->callback([arguments, &exitCode] { exitCode = RunPosition(*arguments); });
}

}  // namespace zelor::cli
