// zelor-cli bench: a fixed set of searches, timed, with a checksum of every
// line they list, so that two versions of the searches can be compared.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/BenchList.h"
#include "cli/BenchPositions.h"
#include "cli/BoardFile.h"
#include "cli/Commands.h"
#include "cli/LetterValuesOption.h"
#include "cli/LoadList.h"
#include "engine/SearchDispatch.h"
#include "engine/SearchRequest.h"
#include "position/BoardText.h"
#include "settings/MessageCatalogue.h"

namespace zelor::cli {
namespace {

constexpr const char* BenchHelp =
    "Run a fixed set of searches and print, for each class of rack, the median processor time "
    "of one search, then one line: bench: N searches, checksum HEX, median M us per search, engine "
    "NAME. The checksum (FNV-1a, 64 bits) covers every results line of every search, each "
    "followed by a line end, and one more line end after each search: two versions of the "
    "searches that list the same lines give the same checksum.\n"
    "The built-in set is six mid-game positions of the English list, each with two racks of 7 "
    "letters, of 6 letters and a blank, of 5 letters and two blanks and of 15 letters. "
    "--positions DIR takes instead every NAME.board in DIR (a board file as for solve) with "
    "NAME.rack beside it, one rack per line.\n"
    "Without --list the searches read a small English list built into the tool, so that the "
    "checksum is the same on every machine (the repository keeps it in bench/signature.txt).\n"
    "Every search starts from the position with an empty cross-check cache, keeps --keep results "
    "(30 unless given) and runs in normal mode; only the search itself is timed, once and cold "
    "unless --repeat N asks for N timed runs after an untimed warm-up, of which the median "
    "counts (every run must list the same lines).";

constexpr int DefaultKeepCount = 30;

struct BenchArguments {
    std::string list;
    std::string values = "sowpods";
    std::string positions;
    std::string engine = "fast";
    int keep = DefaultKeepCount;
    int repeat = 0;  // 0: one cold run

    SearchEngine Engine() const {
        return engine == "fast" ? SearchEngine::Fast : SearchEngine::Reference;
    }
};

struct BenchSearch {
    std::string position;
    std::string board;
    std::string rack;
};

class CollectingObserver : public SearchObserver {
  public:
    void ResultLineKept(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

class Fnv1a64 {
  public:
    void Add(std::string_view text) {
        for (char c : text) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 0x100000001b3ULL;
        }
    }
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

std::string RackClass(std::string_view rack) {
    const RackReading reading = ReadRack(rack);
    if (reading.blanks == MaxRackBlanks) return "two blanks";
    if (reading.blanks == 1) return "one blank";
    const std::size_t tiles = reading.letters.size();
    return tiles == MaxRackTiles ? "15 tiles" : std::to_string(tiles) + " letters";
}

long long Median(std::vector<long long> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<BenchSearch> BuiltInSearches() {
    std::vector<BenchSearch> searches;
    for (const BenchPosition& position : BuiltInBenchPositions()) {
        for (std::string_view rack : position.racks) {
            searches.push_back(
                {std::string(position.name), std::string(position.board), std::string(rack)});
        }
    }
    return searches;
}

// The racks of a .rack file: its non-empty lines, carriage returns dropped.
std::vector<std::string> RackLines(const std::string& text) {
    std::vector<std::string> racks;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        std::erase(line, '\r');
        if (!line.empty()) racks.push_back(line);
        start = end + 1;
    }
    return racks;
}

// The searches of a positions folder, or nothing after a message.
std::optional<std::vector<BenchSearch>> FolderSearches(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> boards;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".board") boards.push_back(entry.path());
    }
    if (error) {
        std::cerr << "zelor-cli: cannot read the folder " << folder.string() << ": "
                  << error.message() << '\n';
        return std::nullopt;
    }
    std::sort(boards.begin(), boards.end());
    std::vector<BenchSearch> searches;
    for (const std::filesystem::path& boardFile : boards) {
        std::filesystem::path rackFile = boardFile;
        rackFile.replace_extension(".rack");
        BoardState scratch;
        if (!ReadBoardFile(boardFile, scratch)) return std::nullopt;
        const std::optional<std::string> board = ReadSmallFile(boardFile);
        const std::optional<std::string> racks = ReadSmallFile(rackFile);
        if (!board || !racks) return std::nullopt;
        for (const std::string& rack : RackLines(*racks)) {
            if (const int message = RackMessageNumber(ReadRack(rack)); message != 0) {
                std::cerr << "zelor-cli: " << rackFile.string() << ": the rack \"" << rack
                          << "\" is refused: " << MessageText(message, 1) << '\n';
                return std::nullopt;
            }
            searches.push_back({boardFile.stem().string(), *board, rack});
        }
    }
    if (searches.empty()) {
        std::cerr << "zelor-cli: no NAME.board with its NAME.rack in " << folder.string() << '\n';
        return std::nullopt;
    }
    return searches;
}

struct SearchRun {
    long long microseconds = 0;
    std::vector<std::string> lines;
};

// One search from a cold board, with the processor time it took: on a machine
// shared with other work this varies far less than the time on the clock.
SearchRun RunOnce(const WordList& words, const BenchSearch& search, WordListIndex table,
                  const BenchArguments& arguments) {
    BoardState board;
    board.SelectLetterValues(table);
    ReadBoardText(search.board, board);
    SearchRequest request;
    request.KeepCount = arguments.keep;
    request.Engine = arguments.Engine();
    CollectingObserver observer;
    SearchContext context{words, board, request, observer};
    const std::clock_t start = std::clock();
    RunSearch(context, search.rack, false);
    const std::clock_t elapsed = std::clock() - start;
    return {static_cast<long long>(elapsed) * 1'000'000 / CLOCKS_PER_SEC,
            std::move(observer.lines)};
}

// The search's time in microseconds (one cold run, or the median of the
// repeated runs after a warm-up); its lines go into the checksum. Nothing
// after a message when a repeated run lists other lines than the first.
std::optional<long long> TimedSearch(const WordList& words, const BenchSearch& search,
                                     WordListIndex table, const BenchArguments& arguments,
                                     Fnv1a64& checksum) {
    const SearchRun first = RunOnce(words, search, table, arguments);
    for (const std::string& line : first.lines) {
        checksum.Add(line);
        checksum.Add("\n");
    }
    checksum.Add("\n");
    if (arguments.repeat == 0) return first.microseconds;
    std::vector<long long> times;
    for (int i = 0; i < arguments.repeat; ++i) {
        SearchRun run = RunOnce(words, search, table, arguments);
        if (run.lines != first.lines) {
            std::cerr << "zelor-cli: the search of \"" << search.rack << "\" on " << search.position
                      << " listed other lines when run again\n";
            return std::nullopt;
        }
        times.push_back(run.microseconds);
    }
    return Median(times);
}

int RunBench(const BenchArguments& arguments) {
    std::optional<WordList> words =
        arguments.list.empty() ? LoadBenchList() : LoadListOrReport(arguments.list);
    if (!words) return ExitFailure;
    const WordListIndex table = WordListNamed(arguments.values);
    words->index = table;
    const std::optional<std::vector<BenchSearch>> searches =
        arguments.positions.empty() ? BuiltInSearches() : FolderSearches(arguments.positions);
    if (!searches) return ExitFailure;

    Fnv1a64 checksum;
    std::vector<std::string> classes;  // in order of first appearance
    std::vector<std::vector<long long>> classTimes;
    std::vector<long long> allTimes;
    for (const BenchSearch& search : *searches) {
        const std::optional<long long> time =
            TimedSearch(*words, search, table, arguments, checksum);
        if (!time) return ExitFailure;
        const std::string name = RackClass(search.rack);
        const auto found = std::find(classes.begin(), classes.end(), name);
        const auto index = static_cast<std::size_t>(found - classes.begin());
        if (found == classes.end()) {
            classes.push_back(name);
            classTimes.emplace_back();
        }
        classTimes[index].push_back(*time);
        allTimes.push_back(*time);
    }
    for (std::size_t i = 0; i < classes.size(); ++i) {
        std::cout << classes[i] << ": " << classTimes[i].size() << " searches, median "
                  << Median(classTimes[i]) << " us per search\n";
    }
    std::cout << "bench: " << allTimes.size() << " searches, checksum " << checksum.Hex()
              << ", median " << Median(allTimes) << " us per search, engine " << arguments.engine
              << '\n';
    return 0;
}

}  // namespace

void AddBenchCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("bench", BenchHelp);
    auto arguments = std::make_shared<BenchArguments>();
    command->add_option("--list", arguments->list,
                        "compiled word-list file (default: the small English list built in)");
    AddLetterValuesOption(*command, arguments->values);
    command->add_option("--positions", arguments->positions,
                        "folder of NAME.board and NAME.rack files (default: the built-in set)");
    command->add_option("--engine", arguments->engine, "fast (default) or reference")
        ->check(CLI::IsMember({"reference", "fast"}));
    command->add_option("--keep", arguments->keep, "results kept per search, 5 to 50 (default 30)")
        ->check(CLI::Range(5, 50));
    command
        ->add_option("--repeat", arguments->repeat,
                     "timed runs of each search after a warm-up, 1 to 1000; the median counts "
                     "(default: one cold run)")
        ->check(CLI::Range(1, 1000));
    command->callback([arguments, &exitCode] { exitCode = RunBench(*arguments); });
}

}  // namespace zelor::cli
