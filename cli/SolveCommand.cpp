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
#include "cli/PositionFile.h"
#include "engine/ScoreBreakdown.h"
#include "engine/SearchRequest.h"
#include "settings/MessageCatalogue.h"

namespace zelor::cli {
namespace {

constexpr const char* SolveHelp =
    "List the best placements of RACK, best first, exactly as the board window's results list "
    "holds them: one line each, nothing else on standard output but the lines of --explain.\n"
    "RACK holds up to 15 tiles, letters A-Z and '?' for a blank (at most two); small letters "
    "count as capitals and every other character is dropped. A refused rack prints the "
    "message of the program (in the --lang language) on standard error, exit status 2.\n"
    "--board FILE: 15 lines of 15 characters, '.' an empty square, 'A'-'Z' a tile worth its "
    "letter's value in the --values table, 'a'-'z' a blank standing for that letter, worth 0. "
    "Without --board the board is empty.\n"
    "--explain: under each results line, how its score is made: one line for each word the "
    "play forms, the main word first, as '      + WORD POSITION SCORE' (POSITION as in the "
    "results line: H4 across, 4H down), then '      + bonus 50' when the play earns the "
    "all-tiles bonus. These lines start with six spaces and '+', which no results line holds, "
    "and their scores add up to the line's score.\n"
    "--position FILE [--turn K]: the position of a board text, CGP line or game record "
    "('-' reads standard input), as zelor-cli position shows it; without RACK the search "
    "takes the file's rack of the player to move.\n"
    "Bad arguments, unreadable files and a list that cannot be loaded or holds no word: a "
    "message on standard error and exit status 2. Put -- before a RACK that begins with '-'.";

struct SolveArguments {
    std::string list;
    std::string values = "sowpods";
    std::string board;
    std::string position;
    std::optional<int> turn;
    int keep = 30;
    bool sevenOfEight = false;
    bool explain = false;
    std::string language = "en";
    std::string engine = "fast";
    std::string rack;
};

constexpr const char* ExplanationPrefix = "      + ";

// The lines of --explain under a results line found on this board; false when
// the line's score cannot be explained.
bool PrintExplanation(const BoardState& board, const std::string& line) {
    const std::optional<ScoreBreakdown> breakdown = BreakDownScore(board, line);
    if (!breakdown) {
        std::cerr << "zelor-cli: cannot explain the score of '" << line << "'\n";
        return false;
    }
    auto printWord = [](const ScoredWord& word) {
        std::cout << ExplanationPrefix << word.word << ' ' << word.position << ' ' << word.score
                  << '\n';
    };
    printWord(breakdown->mainWord);
    for (const ScoredWord& cross : breakdown->crossWords)
        printWord(cross);
    if (breakdown->bonus > 0)
        std::cout << ExplanationPrefix << "bonus " << breakdown->bonus << '\n';
    return true;
}

// Prints the lines of the results, with their explanation when one is asked
// for, and the messages of a refused request.
class PrintingObserver : public SearchObserver {
  public:
    PrintingObserver(std::uint8_t languageFlag, const BoardState* explainedBoard)
        : languageFlag_(languageFlag), explainedBoard_(explainedBoard) {}

    void SearchRefused(int number) override {
        std::cerr << MessageText(number, languageFlag_) << '\n';
        failed = true;
    }
    void ResultLineKept(const std::string& line) override {
        std::cout << line << '\n';
        if (explainedBoard_ && !PrintExplanation(*explainedBoard_, line)) failed = true;
    }

    bool failed = false;  // a refused rack or a line that could not be explained

  private:
    std::uint8_t languageFlag_;
    const BoardState* explainedBoard_;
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
    std::string rack = arguments.rack;
    if (!arguments.position.empty()) {
        const std::optional<Position> position =
            LoadPositionOrReport(arguments.position, arguments.turn);
        if (!position) return ExitFailure;
        PutOnBoard(position->squares, board);
        if (rack.empty()) rack = position->RackToMove();
    }
    if (rack.empty()) {
        std::cerr << "zelor-cli: no rack: give RACK, or a --position file that gives the rack "
                     "of the player to move\n";
        return ExitFailure;
    }
    SearchRequest request;
    request.KeepCount = arguments.keep;
    request.Engine = arguments.engine == "reference" ? SearchEngine::Reference : SearchEngine::Fast;
    PrintingObserver observer(languageFlag, arguments.explain ? &board : nullptr);
    SearchContext context{*words, board, request, observer};
    RunSearch(context, AsTyped(rack), arguments.sevenOfEight);
    return observer.failed ? ExitFailure : 0;
}

}  // namespace

void AddSolveCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("solve", SolveHelp);
    auto arguments = std::make_shared<SolveArguments>();
    command->add_option("--list", arguments->list, "compiled word-list file")->required();
    AddLetterValuesOption(*command, arguments->values);
    CLI::Option* board =
        command->add_option("--board", arguments->board, "board file (default: an empty board)");
    CLI::Option* position =
        command
            ->add_option("--position", arguments->position,
                         "board text, CGP or game record file; - for standard input")
            ->type_name("FILE")
            ->excludes(board);
    AddTurnOption(*command, arguments->turn)->needs(position);
    command->add_option("--keep", arguments->keep, "number of results kept (default 30)")
        ->check(CLI::PositiveNumber);
    command->add_flag("--seven-of-eight", arguments->sevenOfEight,
                      "best seven-letter word among eight tiles (racks of at most 8 tiles)");
    command->add_flag("--explain", arguments->explain,
                      "under each line, the score of each word it forms and the bonus");
    command->add_option("--lang", arguments->language, "language of the messages: fr or en")
        ->check(CLI::IsMember({"fr", "en"}));
    command
        ->add_option("--engine", arguments->engine,
                     "fast (the default) or reference: the word-graph search or the plain "
                     "scans of the list, which list the same lines")
        ->check(CLI::IsMember({"reference", "fast"}));
    command->add_option("RACK", arguments->rack,
                        "the rack: A-Z and '?' for a blank (default: the rack of --position)");
    command->callback([arguments, &exitCode] { exitCode = RunSolve(*arguments); });
}

}  // namespace zelor::cli
