#include <gtest/gtest.h>

#include <regex>

#include "CliRun.h"
#include "CompiledFile.h"
#include "settings/MessageCatalogue.h"

namespace zelor {
namespace {

using test::CompiledFileBytes;
using test::RowHBoard;
using test::RunCli;
using test::TempFolder;
using test::WriteFile;
using test::WriteText;

class SolveTest : public ::testing::Test {
  protected:
    TempFolder folder;
    std::string list = (folder / "list").string();
    std::string board = (folder / "cat.board").string();

    void SetUp() override {
        WriteFile(list, CompiledFileBytes({"ZA", "AZ", "CAT", "CATS", "SCAT", "TAS", "KAYAK"}));
        WriteText(board, RowHBoard("CAT"));
    }
};

TEST_F(SolveTest, PrintsTheResultsListBestFirst) {
    const auto run = RunCli({"solve", "--list", list, "AZ"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "  22  ZA  H8\n  22  ZA  H7\n  22  AZ  H8\n  22  AZ  H7\n");
    EXPECT_EQ(run.err, "");
    // Options in any order, small letters as capitals, --keep, the ODS values (Z is 10).
    EXPECT_EQ(RunCli({"solve", "za", "--keep", "1", "--values", "ods", "--list", list}).out,
              "  22  ZA  H8\n");
    // The blank takes the K on the centre: at H8 the first one, the other K doubled.
    EXPECT_EQ(RunCli({"solve", "--list", list, "--values", "ods", "--keep", "1", "KAYA?"}).out,
              "  64  KAYAK  H8  1\n");
}

TEST_F(SolveTest, SearchesTheBoardOfTheFile) {
    const auto run = RunCli({"solve", "--list", list, "--board", board, "--", "-S"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "   6  SCAT  H6\n   6  CATS  H7\n");
}

TEST_F(SolveTest, RefusedRacksGiveTheMessageAndStatus2) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"???"}, std::string(MessageText(1, 1))},
        {{"--lang", "fr", "???"}, std::string(MessageText(1, 0))},
        {{"--lang", "en", "??"}, std::string(MessageText(3, 1))},
        {{"ABCDEFGHIJKLMNOP"}, std::string(MessageText(4, 1))},
    };
    for (const auto& [extra, message] : cases) {
        std::vector<std::string> arguments = {"solve", "--list", list};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const auto run = RunCli(arguments);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, message + "\n");
    }
}

TEST_F(SolveTest, BadBoardsAndArgumentsAreRefused) {
    const std::string bad = (folder / "bad.board").string();
    std::string text = RowHBoard("CAT");
    text[16 * 3 + 4] = '*';
    WriteText(bad, text);
    auto run = RunCli({"solve", "--list", list, "--board", bad, "AB"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "zelor-cli: " + bad +
                           ": line 4, column 5: '*' is not '.', a letter A-Z or a blank a-z\n");
    const std::vector<std::string> cases[] = {
        {"solve", "--list", list, "--keep", "0", "AB"},
        {"solve", "--list", list, "--values", "bogus", "AB"},
        {"solve", "--list", list, "--lang", "de", "AB"},
        {"solve", "--list", list, "--board", (folder / "missing").string(), "AB"},
        {"solve", "--list", (folder / "missing").string(), "AB"},
        {"solve", "--list", list},
    };
    for (const auto& arguments : cases) {
        run = RunCli(arguments);
        EXPECT_EQ(run.status, 2) << arguments[3];
        EXPECT_EQ(run.out, "") << arguments[3];
        EXPECT_FALSE(run.err.empty()) << arguments[3];
    }
}

TEST_F(SolveTest, ExplainPrintsEachWordAndTheBonusUnderItsLine) {
    // ZA under CA: Z plain, A on the double letter I9; it forms AZ and TA down.
    WriteFile(list, CompiledFileBytes({"ZA", "AZ", "CAT", "AT", "TA"}));
    auto run =
        RunCli({"solve", "--list", list, "--board", board, "--keep", "2", "--explain", "ZA"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "  26  ZA  I8\n"
              "      + ZA I8 12\n"
              "      + AZ 8H 11\n"
              "      + TA 9H 3\n"
              "  26  ZA  G8\n"
              "      + ZA G8 12\n"
              "      + ZA 8G 11\n"
              "      + AT 9G 3\n");
    // Seven tiles on an empty board, the G a blank: the bonus line follows.
    WriteFile(list, CompiledFileBytes({"ABCDEFG"}));
    run = RunCli({"solve", "--explain", "--list", list, "--keep", "1", "ABCDEF?"});
    EXPECT_EQ(run.out, "  86  ABCDEFG  H7  7\n      + ABCDEFG H7 36\n      + bonus 50\n");
}

TEST_F(SolveTest, SevenOfEight) {
    WriteFile(list, CompiledFileBytes({"ABCDEFGH", "ABCDEFG"}));
    const auto normal = RunCli({"solve", "--list", list, "--keep", "1", "ABCDEFGH"});
    EXPECT_EQ(normal.out.substr(6, 9), "ABCDEFGH ");
    const auto sevenOfEight =
        RunCli({"solve", "--list", list, "--keep", "1", "--seven-of-eight", "ABCDEFGH"});
    EXPECT_EQ(sevenOfEight.out.substr(6, 8), "ABCDEFG ");
}

TEST_F(SolveTest, BenchRunsAFolderOfPositions) {
    const std::filesystem::path positions = folder / "positions";
    std::filesystem::create_directory(positions);
    WriteText(positions / "cat.board", RowHBoard("CAT"));
    WriteText(positions / "cat.rack", "S\r\nSAT?\n\nABCDEFGHIJKLMNO\n");
    const std::vector<std::string> arguments = {"bench", "--list", list, "--positions",
                                                positions.string()};
    const auto first = RunCli(arguments);
    EXPECT_EQ(first.status, 0) << first.err;
    const std::regex format(
        "1 letters: 1 searches, median [0-9]+ us per search\n"
        "one blank: 1 searches, median [0-9]+ us per search\n"
        "15 tiles: 1 searches, median [0-9]+ us per search\n"
        "bench: 3 searches, checksum ([0-9a-f]{16}), median [0-9]+ us per search, engine "
        "fast\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(first.out, match, format)) << first.out;
    std::vector<std::string> reference = arguments;
    reference.insert(reference.end(), {"--engine", "reference"});
    const auto second = RunCli(reference);
    EXPECT_NE(second.out.find("checksum " + match[1].str() + ", median "), std::string::npos);
    EXPECT_NE(second.out.find(", engine reference\n"), std::string::npos);

    WriteText(positions / "cat.rack", "???\n");
    EXPECT_EQ(RunCli(arguments).status, 2);
}

// The checksum depends on the lines kept, never on how often a search is timed.
TEST_F(SolveTest, BenchKeepAndRepeat) {
    auto checksumOf = [](const std::vector<std::string>& extra) {
        std::vector<std::string> arguments = {"bench"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const auto run = RunCli(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::size_t at = run.out.find("checksum ");
        return at == std::string::npos ? std::string() : run.out.substr(at + 9, 16);
    };
    const std::string keep30 = checksumOf({});
    ASSERT_EQ(keep30.size(), 16u);
    EXPECT_EQ(checksumOf({"--keep", "30", "--repeat", "2"}), keep30);
    const std::string keep5 = checksumOf({"--keep", "5"});
    EXPECT_NE(keep5, keep30);
    EXPECT_EQ(checksumOf({"--keep", "5", "--repeat", "3", "--engine", "reference"}), keep5);
    for (const char* bad : {"--keep=4", "--keep=51", "--repeat=0"}) {
        EXPECT_EQ(RunCli({"bench", bad}).status, 2) << bad;
    }
}

TEST_F(SolveTest, HelpDescribesSolveAndBench) {
    const std::pair<std::string, std::string> mentions[] = {
        {"solve", "--values"},         {"solve", "--board"},
        {"solve", "--keep"},           {"solve", "--lang"},
        {"solve", "--seven-of-eight"}, {"solve", "15 lines of 15 characters"},
        {"solve", "exit status 2"},    {"bench", "--positions"},
        {"bench", "--engine"},         {"bench", "checksum"},
        {"bench", "median"},           {"bench", "--keep"},
        {"bench", "--repeat"},         {"solve", "--explain"},
    };
    for (const auto& [command, phrase] : mentions) {
        EXPECT_NE(RunCli({command, "--help"}).out.find(phrase), std::string::npos)
            << command << ": " << phrase;
    }
}

}  // namespace
}  // namespace zelor
