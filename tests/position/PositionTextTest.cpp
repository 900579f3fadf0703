#include <gtest/gtest.h>

#include "PositionTestSupport.h"
#include "position/BoardText.h"
#include "position/Cgp.h"
#include "position/PositionText.h"

namespace zelor {
namespace {

using test::Fixture;
using test::SquaresWith;

const std::string CatCgp = "15/15/15/15/15/15/15/6CaT6/15/15/15/15/15/15/15 ?ST/ 10/0 0";

TEST(PositionText, TheFormatIsToldByTheContent) {
    const Squares cat = SquaresWith({"8 G CaT"});
    struct Case {
        std::string text;
        PositionFormat format;
        std::string rack;
    };
    const Case cases[] = {
        {WriteBoardText(cat), PositionFormat::BoardText, ""},
        {"\xEF\xBB\xBF" + WriteBoardText(cat), PositionFormat::BoardText, ""},
        {CatCgp, PositionFormat::Cgp, "?ST"},
        {"\r\n" + CatCgp + "\r\n", PositionFormat::Cgp, "?ST"},
        {"#player1 a A\n>a: ACTT? 8G CaT +4 4\n#rack2 SS\n", PositionFormat::GameRecord, "SS"},
        {"\n>a: ACTT? 8G CaT +4 4\n", PositionFormat::GameRecord, ""},
    };
    for (const Case& c : cases) {
        const Reading<OpenedPosition> read = ReadPositionText(c.text);
        ASSERT_TRUE(read.value) << c.text << ": " << read.error;
        EXPECT_EQ(read.value->format, c.format) << c.text;
        EXPECT_EQ(read.value->position.squares, cat) << c.text;
        EXPECT_EQ(read.value->position.RackToMove(), c.rack) << c.text;
        EXPECT_EQ(read.value->record.has_value(), c.format == PositionFormat::GameRecord);
    }
}

TEST(PositionText, RefusedTexts) {
    const std::string board = WriteBoardText(EmptySquares());
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {std::string(MaxPositionTextBytes + 1, '.'), "the text is too large (more than 1 MiB)"},
        {board.substr(0, 32) + "\xC3" + board.substr(33),
         "line 3: the byte 0xC3 does not belong to UTF-8 text"},
        {CatCgp + " lex \xED\xA0\x80;", "line 1: the byte 0xED does not belong to UTF-8 text"},
        {"#character-encoding UTF-8\n#player1 c\xE9sar C\n",
         "line 2: the byte 0xE9 does not belong to UTF-8 text"},
        {board.substr(16), "line 15, column 1: 15 lines expected, the text has 14"},
        {"15/15/15", "line 1, board: 3 rows, 15 expected"},
        {">a: ACT 8N CAT +5 5", "line 1, word 'CAT': the play runs off the board at letter 3"},
    };
    for (const Case& c : cases) {
        const Reading<OpenedPosition> read = ReadPositionText(c.text);
        EXPECT_FALSE(read.value) << c.message;
        EXPECT_EQ(read.error, c.message);
    }
}

TEST(PositionText, GameRecordsWithoutUtf8AreReadAsIso8859) {
    const auto read =
        ReadPositionText("#player1 c\xE9sar C\xE9sar\n>c\xE9sar: DINNVWY 8D WINDY +32 32\n");
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(read.value->record->nicks[0], "c\xC3\xA9sar");
    EXPECT_EQ(read.value->record->moves.size(), 1u);
}

// Every position of the games, written as CGP and as board text and read back,
// and laid on a board and taken off it again, is the same position.
TEST(PositionText, EveryPositionOfTheGamesSurvivesCgpAndBoardText) {
    for (const char* name : {"annotated.gcg", "timed-crlf.gcg", "partial-racks.gcg"}) {
        const Reading<OpenedPosition> opened = ReadPositionText(Fixture(name));
        ASSERT_TRUE(opened.value && opened.value->record) << name << ": " << opened.error;
        const GameRecord& record = *opened.value->record;
        for (int turn = 0; turn <= static_cast<int>(record.moves.size()); ++turn) {
            const Position position = StepOf(record, turn).position;
            const std::string cgp = WriteCgp(position);
            const Reading<OpenedPosition> again = ReadPositionText(cgp);
            ASSERT_TRUE(again.value) << cgp << ": " << again.error;
            EXPECT_EQ(again.value->format, PositionFormat::Cgp);
            EXPECT_EQ(again.value->position.squares, position.squares) << cgp;
            EXPECT_EQ(again.value->position.racks, position.racks) << cgp;
            EXPECT_EQ(again.value->position.scores, position.scores) << cgp;
            EXPECT_EQ(again.value->position.zeroTurns, position.zeroTurns) << cgp;
            EXPECT_EQ(again.value->position.lexicon, position.lexicon) << cgp;

            const Reading<Squares> board = ParseBoardText(WriteBoardText(position.squares));
            ASSERT_TRUE(board.value) << board.error;
            EXPECT_EQ(*board.value, position.squares);

            BoardState state;
            state.SelectLetterValues(WordListIndex::Sowpods);
            PutOnBoard(position.squares, state);
            EXPECT_EQ(SquaresOfBoard(state), position.squares) << name << " turn " << turn;
        }
    }
}

}  // namespace
}  // namespace zelor
