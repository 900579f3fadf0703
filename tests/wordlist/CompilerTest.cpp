#include "wordlist/Compiler.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "CompiledFile.h"

namespace zelor {
namespace {

using test::CompiledFileBytes;
using test::ReadFile;
using test::ReferenceCompile;
using test::TempFolder;
using test::WriteFile;
using namespace std::string_view_literals;

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The names in a folder, leaving out the word-graph cache that a load keeps
// beside its list file.
std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".graph") continue;
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class CompilerTest : public ::testing::Test {
  protected:
    TempFolder folder;
    WordList words{folder.path()};
    std::filesystem::path output = folder / "zelor.bin";

    // A list in memory before the compile, to see that the compile empties its data.
    void SetUp() override {
        WriteFile(folder / "Zelor.tw", CompiledFileBytes({"QI", "ZEBRA"}));
        words.index = WordListIndex::Twl98;
        ASSERT_TRUE(words.LoadWordList());
    }

    void ExpectWorkBufferEmptied() {
        EXPECT_FALSE(words.HasWords());
        EXPECT_EQ(words.index, WordListIndex::Twl98);
        EXPECT_EQ(words.SectionEnd(5), 14) << "section ends stay";
    }

    std::vector<std::uint8_t> Compile(std::string_view text) {
        const CompileResult result = CompileWordList(Bytes(text), output, words);
        EXPECT_EQ(result.outcome, CompileOutcome::Written) << result.error;
        return ReadFile(output);
    }
};

TEST_F(CompilerTest, CapitalRunsOf2To15LettersAreWords) {
    // Small letters, digits, punctuation, blanks, line ends and accented
    // letters (UTF-8 or Latin-1) all separate words.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"ABCD\nabcde\nAB\nA\nABCDEFGHIJKLMNOPQRSTUVWXY\n", {"AB", "ABCD"}},
        {"CAF\xC3\x89\n", {"CAF"}},
        {"CAF\xC9", {"CAF"}},
        {"AB,CD;EF GH\tIJ\r\nKLoMN-OP9QR\x7fST\0UV"sv,
         {"AB", "CD", "EF", "GH", "IJ", "KL", "MN", "OP", "QR", "ST", "UV"}},
        {"ABCDEFGHIJKLMNO ABCDEFGHIJKLMNOP", {"ABCDEFGHIJKLMNO"}},
        {"", {}},
        {"a b c 1 2 3 X Y Z", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Compile(text), CompiledFileBytes(expected)) << text;
    }
    EXPECT_EQ(Compile("").size(), HeaderSize);
}

TEST_F(CompilerTest, DuplicatesAndAnagramsAllStay) {
    const auto file = Compile("AB\nAB\nBA\nNIE\nEIN\nNIE\n");
    ASSERT_TRUE(words.LoadWordListFrom(output));
    EXPECT_EQ(words.SectionEnd(2), 3 * 4);
    EXPECT_EQ(words.SectionEnd(3) - words.SectionStart(3), 3 * 6);
    // Pass 0 swaps the first NIE with EIN: EIN, NIE, NIE.
    EXPECT_EQ(words.WordToText(words.SectionStart(3), 18), "EINNIEEINEINEINNIE");
    EXPECT_EQ(file, ReferenceCompile("AB\nAB\nBA\nNIE\nEIN\nNIE\n"));
}

std::string RandomText(std::mt19937& random, std::size_t words, int letters) {
    const char separators[] = {'\n', ' ', ',', 'a', '\xC9'};
    std::string text;
    for (std::size_t w = 0; w < words; ++w) {
        const std::size_t length = 1 + random() % 6;
        for (std::size_t k = 0; k < length; ++k)
            text += static_cast<char>('A' + random() % letters);
        text += separators[random() % std::size(separators)];
    }
    return text;
}

// Whole files against the compiler's steps done literally, on texts rich in
// anagrams and duplicates, and on sorted and reverse-sorted lists.
TEST_F(CompilerTest, SameFileAsTheLiteralSteps) {
    std::mt19937 random(1234);
    for (const int letters : {2, 3, 5, 26}) {
        const std::string text = RandomText(random, 1200, letters);
        EXPECT_EQ(Compile(text), ReferenceCompile(text)) << letters << " letters";
    }
    std::vector<std::string> list;
    for (int i = 0; i < 400; ++i)
        list.push_back(RandomText(random, 1, 3));
    std::sort(list.begin(), list.end());
    std::string sorted, reversed;
    for (const std::string& word : list)
        sorted += word;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        reversed += *it;
    EXPECT_EQ(Compile(sorted), ReferenceCompile(sorted));
    EXPECT_EQ(Compile(reversed), ReferenceCompile(reversed));
}

TEST_F(CompilerTest, EveryCompiledWordIsFoundAfterLoading) {
    std::mt19937 random(99);
    std::vector<std::string> list;
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        std::string word;
        const std::size_t length = 2 + random() % 14;
        for (std::size_t k = 0; k < length; ++k)
            word += static_cast<char>('A' + random() % 26);
        list.push_back(word);
        text += word + "\r\n";
    }
    WriteFile(folder / "words.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
    const CompileResult result = CompileWordListFile(folder / "words.txt", output, words);
    ASSERT_EQ(result.outcome, CompileOutcome::Written) << result.error;
    std::filesystem::rename(output, folder / "Zelor.fr");
    words.index = WordListIndex::Ods;
    ASSERT_TRUE(words.LoadWordList());
    EXPECT_EQ(words.data().size(), 2 * (text.size() - 2 * list.size()));
    for (const std::string& word : list)
        ASSERT_TRUE(words.ContainsWord(Bytes(word))) << word;
}

TEST_F(CompilerTest, ReportsEachLengthThenItsLine) {
    std::vector<std::string> events;
    const CompileProgress progress{
        [&](int length) { events.push_back("length " + std::to_string(length)); },
        [&](const CompileLine& line) { events.push_back(FormatCompileLine(line)); }};
    const CompileResult result = CompileWordList(Bytes("AB CDE FGH NIEZ"), output, words, progress);
    ASSERT_EQ(result.outcome, CompileOutcome::Written);
    ASSERT_EQ(events.size(), 28u);
    EXPECT_EQ(events[0], "length 2");
    EXPECT_EQ(events[1], "2  1  4  69");
    EXPECT_EQ(events[2], "length 3");
    EXPECT_EQ(events[3], "3  2  12  73");
    EXPECT_EQ(events[5], "4  1  8  85");
    EXPECT_EQ(events[7], "5  0  0  93");
    EXPECT_EQ(events[26], "length 15");
    EXPECT_EQ(events[27], "15  0  0  93");
    ExpectWorkBufferEmptied();
}

TEST_F(CompilerTest, ReplacesAnExistingFileAndLeavesNoTemporary) {
    WriteFile(output, {1, 2, 3});
    EXPECT_EQ(Compile("AB"), CompiledFileBytes({"AB"}));
    EXPECT_EQ(FolderNames(folder.path()), (std::vector<std::string>{"Zelor.tw", "zelor.bin"}));
    ExpectWorkBufferEmptied();
}

TEST_F(CompilerTest, UnreadableInputMakesNoOutput) {
    std::filesystem::create_directory(folder / "folder");
    for (const char* input : {"missing.txt", "folder"}) {
        const CompileResult result = CompileWordListFile(folder / input, output, words);
        EXPECT_EQ(result.outcome, CompileOutcome::InputUnreadable) << input;
        EXPECT_FALSE(result.error.empty()) << input;
        EXPECT_FALSE(std::filesystem::exists(output)) << input;
        ExpectWorkBufferEmptied();
        ASSERT_TRUE(words.LoadWordList());
    }
}

TEST_F(CompilerTest, OutputFailuresReportTheSystemErrorAndKeepWhatWasThere) {
    std::filesystem::create_directory(folder / "taken");
    WriteFile(folder / "taken" / "inside", {7});
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {folder / "no such folder" / "zelor.bin", "No such file or directory"},
        {folder / "taken", "Is a directory"},  // the rename onto a folder fails
    };
    for (const auto& [target, error] : cases) {
        const CompileResult result = CompileWordList(Bytes("AB CD"), target, words);
        EXPECT_EQ(result.outcome, CompileOutcome::OutputFailed) << target;
        EXPECT_EQ(result.error, error) << target;
        ExpectWorkBufferEmptied();
        ASSERT_TRUE(words.LoadWordList());
    }
    EXPECT_EQ(FolderNames(folder.path()), (std::vector<std::string>{"Zelor.tw", "taken"}));
    EXPECT_EQ(FolderNames(folder / "taken"), std::vector<std::string>{"inside"});
}

// A write that fails half-way (here: the process may not write files beyond
// 1000 bytes) leaves the good file of that name as it was.
TEST_F(CompilerTest, FailedWriteKeepsTheGoodFile) {
    const auto good = CompiledFileBytes({"QI"});
    WriteFile(output, good);
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "ZEBRA ";
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const CompileResult result = CompileWordList(Bytes(text), output, words);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(result.outcome, CompileOutcome::OutputFailed);
    EXPECT_EQ(result.error, "File too large");
    EXPECT_EQ(ReadFile(output), good);
    EXPECT_EQ(FolderNames(folder.path()), (std::vector<std::string>{"Zelor.tw", "zelor.bin"}));
    ExpectWorkBufferEmptied();
}

}  // namespace
}  // namespace zelor
