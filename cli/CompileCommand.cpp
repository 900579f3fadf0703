// zelor-cli compile INPUT OUTPUT: the word-list compiler without a window.
#include <iostream>
#include <string>

#include "cli/Commands.h"
#include "wordlist/Compiler.h"

namespace zelor::cli {

namespace {

constexpr const char* CompileHelp =
    "Compile a plain-text word list into a compiled word-list file.\n"
    "A word is a run of 2 to 15 capitals A-Z; every other byte (small or accented letters, "
    "digits, punctuation, blanks, line ends) separates words, and runs of 1 or more than 15 "
    "capitals are skipped. Every occurrence counts: a word listed twice is compiled twice.\n"
    "Prints one line per word length 2..15: the length, the number of words, the section size "
    "in bytes and the section's offset in the file, two blanks apart.\n"
    "OUTPUT is replaced only once the new file is complete. To use the result, install it in "
    "the installation folder as Zelor.fr, Zelor.sp, Zelor.tw or Zelor.zi.\n"
    "Exit status: 0 written, 2 input unreadable or output not written (message on standard "
    "error).";

struct CompileArguments {
    std::string input;
    std::string output;
};

int RunCompile(const CompileArguments& arguments) {
    WordList workBuffer;
    const CompileProgress progress{
        {}, [](const CompileLine& line) { std::cout << FormatCompileLine(line) << std::endl; }};
    const CompileResult result =
        CompileWordListFile(arguments.input, arguments.output, workBuffer, progress);
    switch (result.outcome) {
        case CompileOutcome::Written:
            return 0;
        case CompileOutcome::InputUnreadable:
            std::cerr << "zelor-cli: cannot read " << arguments.input << ": " << result.error
                      << '\n';
            return ExitFailure;
        case CompileOutcome::OutputFailed:
            std::cerr << "zelor-cli: cannot write " << arguments.output << ": " << result.error
                      << '\n';
            return ExitFailure;
    }
    return ExitFailure;
}

}  // namespace

void AddCompileCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("compile", CompileHelp);
    auto arguments = std::make_shared<CompileArguments>();
    command->add_option("INPUT", arguments->input, "plain-text word list to read")->required();
    command->add_option("OUTPUT", arguments->output, "compiled word-list file to write")
        ->required();
    command->callback([arguments, &exitCode] { exitCode = RunCompile(*arguments); });
}

}  // namespace zelor::cli
