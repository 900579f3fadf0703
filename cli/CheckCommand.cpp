// zelor-cli check --list FILE WORD: the word verification without a window.
#include <iostream>
#include <string>

#include "cli/Commands.h"
#include "cli/LoadList.h"
#include "engine/WordCheck.h"
#include "settings/MessageCatalogue.h"

namespace zelor::cli {

namespace {

constexpr const char* CheckHelp =
    "Tell whether WORD is a word of a compiled word list.\n"
    "WORD is looked up whole, character by character, as typed: capitals A-Z only match "
    "capitals, and a text holding '?', small letters, digits or blanks is never a word.\n"
    "Prints GOOD (exit status 0) or NO (exit status 1).\n"
    "A WORD shorter than 2 or longer than 15 characters gets no verdict, a list that cannot be "
    "loaded or holds no word is refused: a message on standard error and exit status 2.\n"
    "Put -- before a WORD that begins with '-'.";

struct CheckArguments {
    std::string list;
    std::string word;
};

int RunCheck(const CheckArguments& arguments) {
    std::optional<WordList> words = LoadListOrReport(arguments.list);
    if (!words) return ExitFailure;
    // A list named by its path stands for a list of its own: any index but
    // "none" makes it count as loaded.
    words->index = WordListIndex::Sowpods;
    switch (CheckWord(*words, arguments.word)) {
        case CheckVerdict::Good:
            std::cout << "GOOD\n";
            return 0;
        case CheckVerdict::No:
            std::cout << "NO\n";
            return 1;
        case CheckVerdict::BadLength:
            std::cerr << "zelor-cli: no verdict for \"" << arguments.word
                      << "\": a word has 2 to 15 characters\n";
            return ExitFailure;
        case CheckVerdict::NoList:
            std::cerr << MessageText(2, 1) << '\n';
            return ExitFailure;
    }
    return ExitFailure;
}

}  // namespace

void AddCheckCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("check", CheckHelp);
    auto arguments = std::make_shared<CheckArguments>();
    command->add_option("--list", arguments->list, "compiled word-list file")->required();
    command->add_option("WORD", arguments->word, "the text to verify")->required();
    command->callback([arguments, &exitCode] { exitCode = RunCheck(*arguments); });
}

}  // namespace zelor::cli
