#include <gtest/gtest.h>

#include "engine/WordCheck.h"
#include "tests/engine/EngineTestSupport.h"

namespace zelor {
namespace {

TEST(CheckWord, Verdicts) {
    const WordList words = test::MakeWordList({"ZA", "CAFE", "ABCDEFGHIJKLMNO"});
    struct Case {
        const char* text;
        CheckVerdict verdict;
    };
    const Case cases[] = {
        {"ZA", CheckVerdict::Good},
        {"AZ", CheckVerdict::No},
        {"Z", CheckVerdict::BadLength},
        {"", CheckVerdict::BadLength},
        {"ABCDEFGHIJKLMNO", CheckVerdict::Good},
        {"ABCDEFGHIJKLMNOP", CheckVerdict::BadLength},
        {"Z?", CheckVerdict::No},           // no wildcard
        {"ACEF", CheckVerdict::No},         // the sorted letters are not a word
        {"CAF\xC3\x89", CheckVerdict::No},  // four characters, one of them accented
        {"za", CheckVerdict::No},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckWord(words, c.text), c.verdict) << c.text;
}

TEST(CheckWord, NoListComesBeforeTheLength) {
    WordList words = test::MakeWordList({"ZA"});
    words.index = WordListIndex::None;
    EXPECT_EQ(CheckWord(words, "Z"), CheckVerdict::NoList);
    words.index = WordListIndex::Ods;
    words.EmptyData();
    EXPECT_EQ(CheckWord(words, "ZA"), CheckVerdict::NoList);
}

}  // namespace
}  // namespace zelor
