#include "wordlist/WordList.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <limits>

#include "CompiledFile.h"

namespace zelor {
namespace {

using test::CompiledFileBytes;
using test::TempFolder;
using test::WriteFile;

std::vector<std::uint8_t> Codes(std::string_view word) {
    return {word.begin(), word.end()};
}

const std::vector<std::string> SampleWords = {"NIE", "AB",    "ZA",    "BA",
                                              "EAU", "ZEBRA", "ABRIS", "ABCDEFGHIJKLMNO"};

class WordListTest : public ::testing::Test {
  protected:
    TempFolder folder;
    WordList words{folder.path()};

    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        WriteFile(folder / name, bytes);
        return folder / name;
    }
};

TEST_F(WordListTest, AListTheUserFolderLacksIsLoadedFromASystemFolder) {
    const TempFolder system;
    WriteFile(system / "Zelor.sp", CompiledFileBytes({"ZA"}));
    WordList installed(InstallFolders(folder.path(), {system.path()}));
    installed.index = WordListIndex::Sowpods;
    ASSERT_TRUE(installed.LoadWordList());
    EXPECT_TRUE(installed.ContainsWord(Codes("ZA")));

    Write("Zelor.sp", CompiledFileBytes({"AB"}));  // the user's own list wins
    ASSERT_TRUE(installed.LoadWordList());
    EXPECT_TRUE(installed.ContainsWord(Codes("AB")));
    EXPECT_FALSE(installed.ContainsWord(Codes("ZA")));
}

TEST_F(WordListTest, LoadHoldsKeyThenWordPerEntry) {
    ASSERT_TRUE(words.LoadWordListFrom(Write("list", CompiledFileBytes({"NIE"}))));
    EXPECT_EQ(words.data(), Codes("EINNIE"));
    EXPECT_EQ(words.SectionStart(3), 0);
    EXPECT_EQ(words.SectionEnd(3), 6);
    EXPECT_EQ(words.SectionEnd(15), 6);
    EXPECT_EQ(words.WordToText(3, 3), "NIE");
}

TEST_F(WordListTest, SectionEndsAreRunningSums) {
    std::vector<std::string> list(10, "AB");  // 40 bytes of 2-letter entries
    list.insert(list.end(), 50, "ABC");       // 300 bytes of 3-letter entries
    ASSERT_TRUE(words.LoadWordListFrom(Write("list", CompiledFileBytes(list))));
    std::vector<std::int32_t> expected(SectionCount, 340);
    expected[0] = 40;
    EXPECT_EQ(words.sectionEnds(), expected);
    EXPECT_EQ(words.SectionStart(2), 0);
    EXPECT_EQ(words.SectionStart(3), 40);
    EXPECT_EQ(words.SectionStart(4), 340);
}

TEST_F(WordListTest, LoadWordListReadsTheFileOfTheIndex) {
    const std::pair<WordListIndex, std::string> names[] = {{WordListIndex::Ods, "Zelor.fr"},
                                                           {WordListIndex::Sowpods, "Zelor.sp"},
                                                           {WordListIndex::Twl98, "Zelor.tw"},
                                                           {WordListIndex::Zingarelli, "Zelor.zi"}};
    for (const auto& [index, name] : names) {
        EXPECT_EQ(WordListFileName(index), name);
        Write(name, CompiledFileBytes({name.substr(6) == "fr" ? "FR" : "XY"}));
        words.index = index;
        ASSERT_TRUE(words.LoadWordList()) << name;
        EXPECT_TRUE(words.IsLoaded());
        EXPECT_EQ(words.ContainsWord(Codes("FR")), index == WordListIndex::Ods) << name;
    }
    EXPECT_EQ(WordListFileName(WordListIndex::None), "");
    words.index = WordListIndex::None;
    EXPECT_FALSE(words.LoadWordList());
    EXPECT_FALSE(words.IsLoaded()) << "index None never counts as loaded";
}

TEST_F(WordListTest, HeaderOnlyFileLoadsAsEmptyList) {
    ASSERT_TRUE(words.LoadWordListFrom(Write("list", CompiledFileBytes({"AB"}))));
    ASSERT_TRUE(words.LoadWordListFrom(Write("empty", CompiledFileBytes({}))));
    words.index = WordListIndex::Sowpods;
    EXPECT_FALSE(words.HasWords());
    EXPECT_FALSE(words.IsLoaded());
    EXPECT_EQ(words.sectionEnds(), std::vector<std::int32_t>(SectionCount, 0));
    EXPECT_FALSE(words.ContainsWord(Codes("AB")));
}

TEST_F(WordListTest, FindsEveryWordAndOnlyWords) {
    ASSERT_TRUE(words.LoadWordListFrom(Write("list", CompiledFileBytes(SampleWords))));
    for (const std::string& word : SampleWords)
        EXPECT_TRUE(words.ContainsWord(Codes(word))) << word;
    const char* notWords[] = {"AZ", "EIN", "ABERZ", "ZEBRAS", "A", "", "ABCDEFGHIJKLMNOP"};
    for (const char* text : notWords)
        EXPECT_FALSE(words.ContainsWord(Codes(text))) << text;
}

TEST_F(WordListTest, FindInSectionFollowsTheCallingConvention) {
    ASSERT_TRUE(words.LoadWordListFrom(Write("list", CompiledFileBytes(SampleWords))));
    for (const std::string_view word : {"AB", "BA", "ZA", "ABRIS", "ZEBRA"}) {
        const auto n = static_cast<std::uint8_t>(word.size());
        std::copy(word.begin(), word.end(), words.CrossWordBuffer.begin());
        std::int32_t cursor = words.SectionStart(n) + n;
        ASSERT_TRUE(words.FindInSection(cursor, words.SectionEnd(n) - 1, n, 2 * n)) << word;
        EXPECT_EQ((cursor - n - words.SectionStart(n)) % (2 * n), 0) << word;
        EXPECT_EQ(words.WordToText(cursor, n), word);
    }
}

TEST_F(WordListTest, EmptySectionsFindNothing) {
    ASSERT_TRUE(words.LoadWordListFrom(Write("list", CompiledFileBytes({"NIE", "ZEBRA"}))));
    std::int32_t cursor = 2;  // no 2-letter word: end is -1
    EXPECT_FALSE(words.FindInSection(cursor, words.SectionEnd(2) - 1, 2, 4, Codes("AB")));
    EXPECT_GE(cursor, words.SectionEnd(2) - 1);
    EXPECT_FALSE(words.ContainsWord(Codes("ABCDEFGHIJKLMNO")));
}

TEST_F(WordListTest, IsWordInSectionComparesRackCodes) {
    ASSERT_TRUE(words.LoadWordListFrom(Write("list", CompiledFileBytes(SampleWords))));
    const auto rack = [&](std::string_view text) {
        std::copy(text.begin(), text.end(), words.RackCodes.begin());
    };
    rack("ZEBRA");
    EXPECT_TRUE(words.IsWordInSection(words.SectionStart(5), words.SectionEnd(5) - 1, 5));
    rack("ABERZ");
    EXPECT_FALSE(words.IsWordInSection(words.SectionStart(5), words.SectionEnd(5) - 1, 5));
}

// Whatever the arguments, no scan may read outside the data (checked by the
// sanitizer build); out-of-range positions are simply not compared.
TEST_F(WordListTest, ScansStayInsideTheData) {
    ASSERT_TRUE(words.LoadWordListFrom(Write("list", CompiledFileBytes({"AB", "CD"}))));
    const auto size = static_cast<std::int32_t>(words.data().size());  // 8: ABAB CDCD
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t cursor, end;
        std::uint8_t n, step;
        std::string pattern;
        bool found;
    };
    const Case cases[] = {
        {-6, size, 2, 4, "CD", true},   // starts before the data, steps into it
        {-2, size, 2, 0, "AB", false},  // step 0 before the data
        {2, 2, 2, 0, "AB", false},      // step 0, empty range
        {2, size, 2, 0, "AB", true},    // step 0 on a match
        {6, Max, 2, 4, "CD", true},     // end far past the data
        {7, Max, 2, 1, "DX", false},    // the last byte cannot start 2 bytes
        {Max - 1, Max, 15, 255, "AB", false},
        {0, size, 200, 1, "AB", false},  // pattern shorter than n
        {0, size, 0, 1, "", true},
    };
    for (const Case& c : cases) {
        std::int32_t cursor = c.cursor;
        const auto pattern = Codes(c.pattern);
        EXPECT_EQ(words.FindInSection(cursor, c.end, c.n, c.step, pattern), c.found)
            << "cursor " << c.cursor << " n " << int(c.n);
        if (!c.found) {
            EXPECT_GE(cursor, c.end);
        }
    }
    words.EmptyData();  // the section end table now points past the data
    EXPECT_EQ(words.SectionEnd(2), 8);
    EXPECT_FALSE(words.ContainsWord(Codes("AB")));
    words.RackCodes[0] = 'A';
    words.RackCodes[1] = 'B';
    EXPECT_FALSE(words.IsWordInSection(0, 7, 2));
    EXPECT_FALSE(words.IsWordInSection(Max, Max, 255));
}

TEST_F(WordListTest, TextsOfCodeRuns) {
    ASSERT_TRUE(words.LoadWordListFrom(Write("list", CompiledFileBytes({"NIE"}))));
    EXPECT_EQ(words.WordToText(0, 6), "EINNIE");
    EXPECT_EQ(words.WordToText(3, 0), "");
    EXPECT_EQ(words.WordToText(4, 255), "IE");
    EXPECT_EQ(words.WordToText(-1, 2), "E");
    words.RackCodes = {'?', 'A', 'Z'};
    EXPECT_EQ(words.CodesToText(0, 3), "?AZ");
    EXPECT_EQ(words.CodesToText(14, 5), "  ");  // two zero bytes inside, three outside
    EXPECT_EQ(words.CodesToText(0, 0), "");
}

TEST_F(WordListTest, EmptyDataKeepsIndexAndSectionEndsClearDropsBoth) {
    ASSERT_TRUE(words.LoadWordListFrom(Write("list", CompiledFileBytes({"AB"}))));
    words.index = WordListIndex::Twl98;
    words.EmptyData();
    EXPECT_FALSE(words.IsLoaded());
    EXPECT_EQ(words.index, WordListIndex::Twl98);
    EXPECT_EQ(words.SectionEnd(2), 4);
    words.Clear();
    EXPECT_TRUE(words.sectionEnds().empty());
    EXPECT_EQ(words.SectionEnd(2), 0);
}

void SetSize(std::vector<std::uint8_t>& file, int length, std::int32_t size) {
    for (int i = 0; i < 4; ++i) {
        file[4 * (length - 2) + i] =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(size) >> (8 * i));
    }
}

// Every damaged file is refused, and the list loaded before stays whole: data,
// section ends and index.
TEST_F(WordListTest, RefusedFilesLeaveThePreviousListInForce) {
    using Bytes = std::vector<std::uint8_t>;
    const Bytes good = CompiledFileBytes({"AB", "NIE", "ZEBRA"});  // sizes 4, 6, 0, 10
    const auto edited = [&](const std::function<void(Bytes&)>& edit) {
        Bytes bytes = good;
        edit(bytes);
        return bytes;
    };
    const std::pair<const char*, Bytes> cases[] = {
        {"empty file", {}},
        {"68 bytes", Bytes(good.begin(), good.begin() + 68)},
        {"marker differs in one byte", edited([](Bytes& b) { b[60] = 'X'; })},
        {"marker in small letters", edited([](Bytes& b) { b[59] = 'z'; })},
        {"negative size, sum right",
         edited([](Bytes& b) { SetSize(b, 3, 36), SetSize(b, 15, -30); })},
        {"size not whole entries, sum right",
         edited([](Bytes& b) { SetSize(b, 2, 2), SetSize(b, 3, 8); })},
        {"sizes add up to more", edited([](Bytes& b) { SetSize(b, 4, 16); })},
        {"sizes add up to less", edited([](Bytes& b) { b.insert(b.end(), 4, 166); })},
        {"sizes far beyond the data",
         edited([](Bytes& b) { SetSize(b, 14, 0x7FFFFFE4), SetSize(b, 15, 0x7FFFFFE2); })},
        {"header only, sizes claim words", Bytes(good.begin(), good.begin() + 69)},
        {"byte that is no letter", edited([](Bytes& b) { b[69] = 0; })},
        {"small letter", edited([](Bytes& b) { b.back() = 'a' + 101; })},
    };
    Write("Zelor.sp", good);
    for (const auto& [what, bytes] : cases) {
        WordList list{folder.path()};
        list.index = WordListIndex::Sowpods;
        ASSERT_TRUE(list.LoadWordList());
        const auto data = list.data();
        const auto ends = list.sectionEnds();
        EXPECT_FALSE(list.LoadWordListFrom(Write("bad", bytes))) << what;
        EXPECT_EQ(list.data(), data) << what;
        EXPECT_EQ(list.sectionEnds(), ends) << what;
        EXPECT_EQ(list.index, WordListIndex::Sowpods) << what;
        EXPECT_TRUE(list.ContainsWord(Codes("ZEBRA"))) << what;
    }
}

TEST_F(WordListTest, MissingOrUnreadableFilesAreRefused) {
    Write("Zelor.sp", CompiledFileBytes({"AB"}));
    words.index = WordListIndex::Sowpods;
    ASSERT_TRUE(words.LoadWordList());
    std::filesystem::create_directory(folder / "folder");
    EXPECT_FALSE(words.LoadWordListFrom(folder / "missing"));
    EXPECT_FALSE(words.LoadWordListFrom(folder / "folder"));
    if (std::filesystem::exists("/dev/zero")) {  // endless: refused without reading
        EXPECT_FALSE(words.LoadWordListFrom("/dev/zero"));
    }
    words.index = WordListIndex::Ods;  // no Zelor.fr
    EXPECT_FALSE(words.LoadWordList());
    if (geteuid() != 0) {  // the superuser reads anything
        const auto locked = Write("locked", CompiledFileBytes({"CD"}));
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        EXPECT_FALSE(words.LoadWordListFrom(locked));
    }
    EXPECT_TRUE(words.ContainsWord(Codes("AB")));
    EXPECT_EQ(words.index, WordListIndex::Ods);
}

}  // namespace
}  // namespace zelor
