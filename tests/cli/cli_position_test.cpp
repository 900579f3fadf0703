#include <gtest/gtest.h>

#include "CliRun.h"
#include "CompiledFile.h"

namespace zelor {
namespace {

using test::CompiledFileBytes;
using test::RowHBoard;
using test::RunCli;
using test::TempFolder;
using test::WriteFile;
using test::WriteText;

const std::string CatCgp = "15/15/15/15/15/15/15/6CaT6/15/15/15/15/15/15/15 S/ 0/0 0";

const std::string CatGame =
    "#character-encoding UTF-8\r\n#player1 ann Ann\r\n#player2 bo Bo\r\n"
    ">ann: ACTEFGH 8G CaT +4 4\r\n>bo: S 8F SCaT +5 5\r\n#note best\r\n"
    "#rack1 EFGH\r\n";

class PositionTest : public ::testing::Test {
  protected:
    TempFolder folder;
    std::string list = (folder / "list").string();
    std::string board = (folder / "cat.board").string();
    std::string cgp = (folder / "cat.cgp").string();
    std::string game = (folder / "cat.gcg").string();

    void SetUp() override {
        WriteFile(list, CompiledFileBytes({"ZA", "AZ", "CAT", "CATS", "SCAT", "TAS", "KAYAK"}));
        WriteText(board, RowHBoard("CAT"));
        WriteText(cgp, CatCgp + "\n");
        WriteText(game, CatGame);
    }
};

TEST_F(PositionTest, PrintsTheBoardAndTheRackOfEachForm) {
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    };
    const Case cases[] = {
        {{"position", board}, RowHBoard("CAT")},
        {{"position", cgp}, RowHBoard("CaT") + "rack: S\n"},
        {{"position", "--turn", "0", game}, RowHBoard() + "rack: ACTEFGH\n"},
        {{"position", game, "--turn", "1"}, RowHBoard("CaT") + "rack: S\n"},
        // After the last move line: the #rack line of the player to move.
        {{"position", game}, RowHBoard("SCaT", 6) + "rack: EFGH\n"},
    };
    for (const Case& c : cases) {
        const auto run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(RunCli({"position", "-"}, CatCgp).out, RowHBoard("CaT") + "rack: S\n");
}

TEST_F(PositionTest, RefusedFilesAndTurnsNameWhatIsWrong) {
    const std::string bad = (folder / "bad.gcg").string();
    WriteText(bad, "#player1 ann Ann\n>ann: ACT 8N CAT +5 5\n");
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    const Case cases[] = {
        {{"position", bad},
         "zelor-cli: " + bad + ": line 2, word 'CAT': the play runs off the board at letter 3\n"},
        {{"position", "--turn", "3", game},
         "zelor-cli: " + game + ": --turn 3: the game record has 2 move lines\n"},
        {{"position", "--turn", "1", cgp},
         "zelor-cli: " + cgp + ": --turn applies to game records only\n"},
        {{"position", (folder / "none").string()},
         "zelor-cli: cannot read " + (folder / "none").string() + ": No such file or directory\n"},
        {{"solve", "--list", list, "--position", board},
         "zelor-cli: no rack: give RACK, or a --position file that gives the rack of the player "
         "to move\n"},
    };
    for (const Case& c : cases) {
        const auto run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
    const auto piped = RunCli({"position", "-"}, "15/15\n");
    EXPECT_EQ(piped.err, "zelor-cli: the standard input: line 1, board: 2 rows, 15 expected\n");
    // --board and --position name two boards.
    EXPECT_EQ(RunCli({"solve", "--list", list, "--board", board, "--position", cgp}).status, 2);
    // --turn picks a step of a --position file.
    EXPECT_EQ(RunCli({"solve", "--list", list, "--turn", "1", "S"}).status, 2);
}

TEST_F(PositionTest, SolveSearchesThePositionWithItsRack) {
    const std::string catsLines = "   6  SCAT  H6\n   6  CATS  H7\n";
    // The blank A of the file counts 0: CATS and SCAT score one point less.
    const std::string blankLines = "   5  SCAT  H6\n   5  CATS  H7\n";
    EXPECT_EQ(RunCli({"solve", "--list", list, "--position", cgp}).out, blankLines);
    EXPECT_EQ(RunCli({"solve", "--list", list, "--position", game, "--turn", "1"}).out, blankLines);
    EXPECT_EQ(RunCli({"solve", "--list", list, "--position", "-"}, RowHBoard("CAT")).status, 2);
    const auto withRack = RunCli({"solve", "--list", list, "--position", board, "S"});
    EXPECT_EQ(withRack.status, 0) << withRack.err;
    EXPECT_EQ(withRack.out, catsLines);
    EXPECT_NE(RunCli({"position", "--help"}).out.find("--turn"), std::string::npos);
}

}  // namespace
}  // namespace zelor
