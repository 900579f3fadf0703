#include <gtest/gtest.h>

#include "engine/ResultLine.h"
#include "engine/ResultStore.h"

namespace zelor {
namespace {

TEST(ResultLine, Fields) {
    struct Case {
        int score;
        const char* word;
        Direction direction;
        int column, row;
        const char* blanks;
        const char* expected;
    };
    const Case cases[] = {
        {24, "MOTS", Direction::Horizontal, 3, 7, "", "  24  MOTS  H4"},
        {24, "MOTS", Direction::Vertical, 3, 7, "", "  24  MOTS  4H"},
        {68, "ABRITES", Direction::Horizontal, 1, 7, " 3", "  68  ABRITES  H2  3"},
        {68, "ABRITES", Direction::Horizontal, 1, 7, " 3 6", "  68  ABRITES  H2  3 6"},
        {5, "AA", Direction::Vertical, 14, 14, "", "   5  AA  15O"},
        {123, "ZOO", Direction::Horizontal, 9, 0, "", " 123  ZOO  A10"},
        {1234, "ZOO", Direction::Horizontal, 0, 0, "", "1234  ZOO  A1"},
        // More than 4 digits: written whole rather than cut to the last four.
        {12345, "ZOO", Direction::Horizontal, 0, 0, "", "12345  ZOO  A1"},
    };
    for (const Case& c : cases) {
        std::string blankText = c.blanks;
        EXPECT_EQ(
            MakeResultLine(c.score, c.word, PositionCode(c.direction, c.column, c.row), blankText),
            c.expected);
    }
    std::string blankText;
    AppendBlankIndex(blankText, 3);
    AppendBlankIndex(blankText, 12);
    EXPECT_EQ(blankText, " 3 12");
}

ResultStore::Entry Line(int score, const char* word, const char* position) {
    return {score, MakeResultLine(score, word, position, "")};
}

std::vector<std::string> LinesOf(const ResultStore& store) {
    std::vector<std::string> lines;
    for (const auto& entry : store.Entries())
        lines.push_back(entry.line);
    return lines;
}

TEST(ResultStore, KeepsTheBestLinesInTextOrder) {
    ResultStore store;
    const int keep = 3;
    for (auto entry : {Line(20, "ZOO", "H4"), Line(20, "ABC", "H4"), Line(7, "LOW", "A1"),
                       Line(20, "ABC", "4H"), Line(9, "NINE", "H2")}) {
        store.OfferResult(entry.score, entry.line, keep);
    }
    // ABC 4H sorts before ABC H4, which sorts before ZOO; the lowest go first.
    EXPECT_EQ(LinesOf(store),
              (std::vector<std::string>{"  20  ABC  4H", "  20  ABC  H4", "  20  ZOO  H4"}));
    // The admission score is read before the lowest line is dropped: NINE's 9.
    EXPECT_EQ(store.AdmissionScore, 9);
    EXPECT_TRUE(store.WouldReject(8, keep));
    EXPECT_FALSE(store.WouldReject(9, keep));
    // A tie on the lowest kept score drops the line that sorts first as text.
    store.OfferResult(20, "  20  ABD  H4", keep);
    EXPECT_EQ(LinesOf(store),
              (std::vector<std::string>{"  20  ABC  H4", "  20  ABD  H4", "  20  ZOO  H4"}));
    store.Clear();
    EXPECT_TRUE(store.Empty());
    EXPECT_EQ(store.AdmissionScore, 0);
}

TEST(ResultStore, PositionsSortAsText) {
    ResultStore store;
    for (auto entry : {Line(9, "ON", "H2"), Line(9, "ON", "H10"), Line(9, "ON", "2H")}) {
        store.OfferResult(entry.score, entry.line, 10);
    }
    EXPECT_EQ(LinesOf(store),
              (std::vector<std::string>{"   9  ON  2H", "   9  ON  H10", "   9  ON  H2"}));
}

TEST(ResultStore, ScoresOfFiveDigitsRankAboveFourDigits) {
    ResultStore store;
    for (auto entry : {Line(12345, "BIG", "A1"), Line(9999, "ZZZ", "A1"), Line(20000, "AAA", "A1"),
                       Line(5, "SMALL", "A1")}) {
        store.OfferResult(entry.score, entry.line, 3);
    }
    EXPECT_EQ(LinesOf(store),
              (std::vector<std::string>{"9999  ZZZ  A1", "12345  BIG  A1", "20000  AAA  A1"}));
    EXPECT_EQ(store.AdmissionScore, 9999);
}

}  // namespace
}  // namespace zelor
