#include <gtest/gtest.h>

#include "PositionTestSupport.h"
#include "position/Coordinates.h"
#include "position/GameRecord.h"

namespace zelor {
namespace {

using test::Fixture;
using test::SquaresWith;

GameRecord Read(std::string_view text) {
    Reading<GameRecord> read = ParseGameRecord(text);
    EXPECT_TRUE(read.value) << read.error;
    return read.value ? std::move(*read.value) : GameRecord{};
}

TEST(GameRecord, AnnotatedGameWithAWithdrawnPhony) {
    const GameRecord record = Read(Fixture("annotated.gcg"));
    EXPECT_EQ(record.nicks, (std::array<std::string, 2>{"ana_b", "kim"}));
    EXPECT_EQ(record.names, (std::array<std::string, 2>{"Ana Bertin", "Kim Ode Lang"}));
    EXPECT_EQ(record.lexicon, "SOWPODS");
    EXPECT_EQ(record.note, "Club night, board 3.");
    ASSERT_EQ(record.moves.size(), 13u);
    const MoveKind kinds[] = {MoveKind::Play,   MoveKind::Play,           MoveKind::Withdrawn,
                              MoveKind::Play,   MoveKind::Exchange,       MoveKind::Play,
                              MoveKind::Play,   MoveKind::ChallengeBonus, MoveKind::Pass,
                              MoveKind::Play,   MoveKind::Exchange,       MoveKind::Play,
                              MoveKind::EndRack};
    for (std::size_t k = 0; k < record.moves.size(); ++k)
        EXPECT_EQ(record.moves[k].kind, kinds[k]) << "move " << k;
    EXPECT_EQ(record.moves[3].note,
              "STONERs keeps the S hook open,\nbut 8 points is little for a blank.");
    EXPECT_EQ(record.moves[11].line, 23);  // the blank line counts

    // The phony stands on the board after its line and comes off with "--".
    EXPECT_EQ(record.boards[2],
              SquaresWith({"8 D WHITER", "4 G G", "5 G L", "6 G O", "7 G A", "9 G E", "10 G S"}));
    EXPECT_EQ(record.boards[3], SquaresWith({"8 D WHITER"}));
    EXPECT_EQ(record.boards[13], SquaresWith({"1 G L", "2 G E", "3 E QUAIS", "4 G V", "4 I T",
                                              "5 G E", "5 I O", "6 I N", "7 D T", "7 I E",
                                              "8 D WHITER", "9 D A", "9 I s", "10 C BYRE"}));
}

TEST(GameRecord, StepsGiveTheRackScoresAndMoveOfThePlayerToMove) {
    const GameRecord record = Read(Fixture("annotated.gcg"));
    const GameStep first = StepOf(record, 0);
    EXPECT_EQ(first.position.squares, EmptySquares());
    EXPECT_EQ(first.position.RackToMove(), "EHINRTW");
    ASSERT_NE(first.next, nullptr);
    EXPECT_EQ(first.next->text, "8D WHITER");
    ASSERT_TRUE(first.next->placement.has_value());
    EXPECT_EQ(PositionCodeOf(*first.next->placement), "H4");
    EXPECT_EQ(first.next->score, 32);

    const GameStep afterPhony = StepOf(record, 3);
    EXPECT_EQ(afterPhony.position.RackToMove(), "?ENNOST");
    EXPECT_EQ(afterPhony.position.scores, (std::vector<int>{32, 0}));
    EXPECT_EQ(afterPhony.position.lexicon, "SOWPODS");
    EXPECT_EQ(afterPhony.next->player, 0);

    const GameStep kimToMove = StepOf(record, 6);
    EXPECT_EQ(kimToMove.position.RackToMove(), "EELRTTV");
    EXPECT_EQ(kimToMove.position.scores, (std::vector<int>{0, 55}));

    const GameStep end = StepOf(record, 13);
    EXPECT_EQ(end.next, nullptr);
    EXPECT_EQ(end.position.RackToMove(), "");
    EXPECT_EQ(end.position.scores, (std::vector<int>{55, 82}));
    EXPECT_EQ(StepOf(record, 99).position.squares, end.position.squares);
    EXPECT_EQ(StepOf(record, -4).position.squares, EmptySquares());
}

TEST(GameRecord, CrLfGameEndedBySixScorelessTurns) {
    const GameRecord record = Read(Fixture("timed-crlf.gcg"));
    ASSERT_EQ(record.moves.size(), 11u);
    EXPECT_EQ(record.names[1], "Ed Fry");
    EXPECT_EQ(record.moves[1].note,
              "Both racks are poor from here on;\nsix scoreless turns end the game.");
    EXPECT_EQ(record.boards[11],
              SquaresWith({"8 G VEX", "4 H C", "5 H U", "6 H R", "7 H I", "9 H S"}));
    EXPECT_EQ(StepOf(record, 2).position.zeroTurns, 0);
    EXPECT_EQ(StepOf(record, 8).position.zeroTurns, 6);
    EXPECT_EQ(record.moves[8].kind, MoveKind::EndRack);
    EXPECT_EQ(record.moves[10].kind, MoveKind::TimePenalty);
    EXPECT_EQ(StepOf(record, 11).position.scores, (std::vector<int>{4, 6}));
}

TEST(GameRecord, PartialRacksThroughLettersAndFinalRacks) {
    const GameRecord record = Read(Fixture("partial-racks.gcg"));
    EXPECT_EQ(record.names[1], "Zoë Ørsted");
    EXPECT_EQ(record.lexicon, "TWL98");
    EXPECT_EQ(record.finalRacks, (std::array<std::string, 2>{"AEINRST", "?CEHIOU"}));
    EXPECT_EQ(record.boards.back(),
              SquaresWith({"8 G GUM", "9 H PEW", "10 J EF", "11 J A", "12 J LOrD"}));
    // After the last move the rack is the #rack line of the player to move.
    EXPECT_EQ(StepOf(record, 5).position.RackToMove(), "?CEHIOU");
    EXPECT_EQ(StepOf(record, 4).position.RackToMove(), "?DO");
}

TEST(GameRecord, LinesEndedByCarriageReturnsAlone) {
    const GameRecord record = Read("#player1 a A\r#note one\rtwo\r>a: ACT 8D CAT +5 5\r");
    ASSERT_EQ(record.moves.size(), 1u);
    EXPECT_EQ(record.moves[0].line, 4);
    EXPECT_EQ(record.note, "one\ntwo");
}

TEST(GameRecord, ThroughLettersMayBeWrittenAsLettersEvenOverABlank) {
    const GameRecord record =
        Read(">a: ADIORR? 3A mIRADOR +74 74\n>b: CFIOT A1 COMFIT +42 42\n>a: S a6 .s +2 76\n");
    EXPECT_EQ(record.boards.back(),
              SquaresWith({"1 A C", "2 A O", "3 A mIRADOR", "4 A F", "5 A I", "6 A T", "7 A s"}));
}

TEST(GameRecord, RefusalsNameTheLine) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {">a: ABCD 8M ABCD +9 9", "line 1, word 'ABCD': the play runs off the board at letter 4"},
        {">a: ABCD M13 ABCD +9 9", "line 1, word 'ABCD': the play runs off the board at letter 4"},
        {">a: ACT 8D CAT +5 5\n#note fine\n>b: DGO D7 DOG +5 5",
         "line 3, word 'DOG': letter 2 'O' runs over a different tile ('C' on H4)"},
        {">a: ACT 8D C.T +5 5", "line 1, word 'C.T': letter 2 is '.' but square H5 is empty"},
        {">a: ACT 8D CAT +5 5\n>b: ACT -- -0 5",
         "line 2: '--' withdraws a play, but b has no play before it"},
        {">a: AA 8D AA +2 2\n>b: BB 9D BB +2 2\n>c: CC 10D CC +2 2",
         "line 3: 'c' is neither of the two players 'a' and 'b'"},
        {"#player1 a A\nhello",
         "line 2: a line of a game record starts with '#' or '>' (or continues a #note)"},
        {"#rack1 AB1", "line 1, rack 'AB1': '1' is not a letter or '?' for a blank"},
        {"#player2\n", "line 1: the player has no nick"},
        {"#player1 a A\n\n>a: ACT 8D CAT +5 x",
         "line 3, total: 'x' is not a number such as +24 or 130"},
    };
    for (const Case& c : cases) {
        const Reading<GameRecord> read = ParseGameRecord(c.text);
        EXPECT_FALSE(read.value) << c.text;
        EXPECT_EQ(read.error, c.message) << c.text;
    }
}

}  // namespace
}  // namespace zelor
