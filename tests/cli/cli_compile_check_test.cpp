#include <gtest/gtest.h>

#include "CliRun.h"
#include "CompiledFile.h"
#include "settings/MessageCatalogue.h"

namespace zelor {
namespace {

using test::CompiledFileBytes;
using test::ReadFile;
using test::RunCli;
using test::TempFolder;
using test::WriteFile;
using test::WriteText;

class CliTest : public ::testing::Test {
  protected:
    TempFolder folder;
    std::string list = (folder / "list").string();

    void SetUp() override {
        WriteFile(list, CompiledFileBytes({"QI", "NIE", "ZEBRA", "ABCDEFGHIJKLMNO"}));
    }
};

TEST_F(CliTest, CompilePrintsOneLinePerLength) {
    WriteText(folder / "words.txt", "NIE\nEIN\nQI\nzebra\nZEBRA\n");
    const std::string output = (folder / "out.bin").string();
    const auto run = RunCli({"compile", (folder / "words.txt").string(), output});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "2  1  4  69\n3  2  12  73\n4  0  0  85\n5  1  10  85\n6  0  0  95\n7  0  0  95\n"
              "8  0  0  95\n9  0  0  95\n10  0  0  95\n11  0  0  95\n12  0  0  95\n"
              "13  0  0  95\n14  0  0  95\n15  0  0  95\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadFile(output).size(), 95u);
    EXPECT_EQ(RunCli({"check", "--list", output, "EIN"}).out, "GOOD\n");
}

TEST_F(CliTest, CompileFailuresGoToStandardError) {
    WriteText(folder / "words.txt", "AB");
    const std::string missing = (folder / "missing.txt").string();
    const std::string noFolder = (folder / "no" / "out.bin").string();
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"compile", missing, (folder / "out.bin").string()},
         "zelor-cli: cannot read " + missing + ": No such file or directory\n"},
        {{"compile", (folder / "words.txt").string(), noFolder},
         "zelor-cli: cannot write " + noFolder + ": No such file or directory\n"},
    };
    for (const auto& [arguments, error] : cases) {
        const auto run = RunCli(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, error);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "out.bin"));
}

TEST_F(CliTest, CheckAnswersGoodOrNo) {
    const std::pair<std::string, std::string> cases[] = {
        {"QI", "GOOD\n"},  {"ZEBRA", "GOOD\n"}, {"ABCDEFGHIJKLMNO", "GOOD\n"},
        {"IQ", "NO\n"},    {"EIN", "NO\n"},     {"Q?", "NO\n"},
        {"zebra", "NO\n"}, {"QI ", "NO\n"},     {"-QI", "NO\n"},
        {"ÉTÉ", "NO\n"},
    };
    for (const auto& [word, answer] : cases) {
        const auto run = RunCli({"check", "--list", list, "--", word});
        EXPECT_EQ(run.out, answer) << word;
        EXPECT_EQ(run.status, answer == "GOOD\n" ? 0 : 1) << word;
    }
    EXPECT_EQ(RunCli({"check", "ZEBRA", "--list", list}).out, "GOOD\n") << "options in any order";
}

TEST_F(CliTest, CheckRefusalsExitWith2) {
    WriteFile(folder / "empty", CompiledFileBytes({}));
    WriteText(folder / "text",
              "not a compiled list, but long enough to hold a whole header of 69 bytes");
    const std::string noWordMessage = std::string(MessageText(2, 1)) + "\n";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"check", "--list", list, "Q"},
         "zelor-cli: no verdict for \"Q\": a word has 2 to 15 characters\n"},
        {{"check", "--list", list, "ABCDEFGHIJKLMNOP"},
         "zelor-cli: no verdict for \"ABCDEFGHIJKLMNOP\": a word has 2 to 15 characters\n"},
        {{"check", "--list", list, "É"},
         "zelor-cli: no verdict for \"É\": a word has 2 to 15 characters\n"},
        {{"check", "--list", (folder / "empty").string(), "QI"}, noWordMessage},
    };
    for (const auto& [arguments, error] : cases) {
        const auto run = RunCli(arguments);
        EXPECT_EQ(run.status, 2) << arguments.back();
        EXPECT_EQ(run.out, "") << arguments.back();
        EXPECT_EQ(run.err, error) << arguments.back();
    }
    for (const std::string bad : {"text", "missing"}) {
        const auto run = RunCli({"check", "--list", (folder / bad).string(), "QI"});
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_NE(run.err.find("cannot load the word list"), std::string::npos) << bad;
    }
}

TEST_F(CliTest, BadArgumentsAreNeitherGoodNorNo) {
    const std::vector<std::string> cases[] = {
        {"check", "QI"},
        {"check", "--list", list},
        {"check", "--list", list, "QI", "ZA"},
        {"compile", "only-input"},
        {"compile", "a", "b", "c"},
    };
    for (const auto& arguments : cases) {
        const auto run = RunCli(arguments);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(run.err.empty());
    }
}

TEST_F(CliTest, HelpDescribesEachCommand) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"compile", {"INPUT", "OUTPUT", "2 to 15 capitals", "Exit status"}},
        {"check", {"--list", "WORD", "GOOD", "NO", "longer than 15 characters", "--"}},
    };
    for (const auto& [command, phrases] : cases) {
        const auto run = RunCli({command, "--help"});
        EXPECT_EQ(run.status, 0);
        for (const std::string& phrase : phrases) {
            EXPECT_NE(run.out.find(phrase), std::string::npos) << command << ": " << phrase;
        }
    }
}

}  // namespace
}  // namespace zelor
