// zelor-cli solve: one search of the board window, its results list on
// standard output.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <memory>
#include <string>

#include "cli/BoardFile.h"
#include "cli/Commands.h"
#include "cli/LetterValuesOption.h"
#include "cli/LoadList.h"
#include "engine/SearchRequest.h"
#include "settings/MessageCatalogue.h"

namespace zelor::cli {
namespace {

constexpr const char* SolveHelp =
    "List the best placements of RACK, best first, exactly as the board window's results list "
    "holds them: one line each, nothing else on standard output.\n"
    "RACK holds up to 15 tiles, letters A-Z and '?' for a blank (at most two); small letters "
    "count as capitals and every other character is dropped. A refused rack prints the "
    "message of the program (in the --lang language) on standard error, exit status 2.\n"
    "--board FILE: 15 lines of 15 characters, '.' an empty square, 'A'-'Z' a tile worth its "
    "letter's value in the --values table, 'a'-'z' a blank standing for that letter, worth 0. "
    "Without --board the board is empty.\n"
    "Bad arguments, unreadable files and a list that cannot be loaded or holds no word: a "
    "message on standard error and exit status 2. Put -- before a RACK that begins with '-'.";

struct SolveArguments {
    std::string list;
    std::string values = "sowpods";
    std::string board;
    int keep = 30;
    bool sevenOfEight = false;
    std::string language = "en";
    std::string engine = "fast";
    std::string rack;
};

// Prints the lines of the results and the messages of a refused request.
class PrintingObserver : public SearchObserver {
  public:
    explicit PrintingObserver(std::uint8_t languageFlag) : languageFlag_(languageFlag) {}

    void SearchRefused(int number) override {
        std::cerr << MessageText(number, languageFlag_) << '\n';
        refused = true;
    }
    void ResultLineKept(const std::string& line) override { std::cout << line << '\n'; }

    bool refused = false;

  private:
    std::uint8_t languageFlag_;
};

// The rack field shows typed letters as capitals.
std::string AsTyped(std::string rack) {
    std::transform(rack.begin(), rack.end(), rack.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    });
    return rack;
}

int RunSolve(const SolveArguments& arguments) {
    const std::uint8_t languageFlag = arguments.language == "fr" ? 0 : 1;
    std::optional<WordList> words = LoadListOrReport(arguments.list, languageFlag);
    if (!words) return ExitFailure;
    const WordListIndex table = WordListNamed(arguments.values);
    words->index = table;
    BoardState board;
    board.SelectLetterValues(table);
    if (!arguments.board.empty() && !ReadBoardFile(arguments.board, board)) return ExitFailure;
    SearchRequest request;
    request.KeepCount = arguments.keep;
    request.Engine = arguments.engine == "reference" ? SearchEngine::Reference : SearchEngine::Fast;
    PrintingObserver observer(languageFlag);
    SearchContext context{*words, board, request, observer};
    RunSearch(context, AsTyped(arguments.rack), arguments.sevenOfEight);
    return observer.refused ? ExitFailure : 0;
}

}  // namespace

void AddSolveCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("solve", SolveHelp);
    auto arguments = std::make_shared<SolveArguments>();
    command->add_option("--list", arguments->list, "compiled word-list file")->required();
    AddLetterValuesOption(*command, arguments->values);
    command->add_option("--board", arguments->board, "board file (default: an empty board)");
    command->add_option("--keep", arguments->keep, "number of results kept (default 30)")
        ->check(CLI::PositiveNumber);
    command->add_flag("--seven-of-eight", arguments->sevenOfEight,
                      "best seven-letter word among eight tiles (racks of at most 8 tiles)");
    command->add_option("--lang", arguments->language, "language of the messages: fr or en")
        ->check(CLI::IsMember({"fr", "en"}));
    command
        ->add_option("--engine", arguments->engine,
                     "fast (the default) or reference: the word-graph search or the plain "
                     "scans of the list, which list the same lines")
        ->check(CLI::IsMember({"reference", "fast"}));
    command->add_option("RACK", arguments->rack, "the rack: A-Z and '?' for a blank")->required();
    command->callback([arguments, &exitCode] { exitCode = RunSolve(*arguments); });
}

}  // namespace zelor::cli
