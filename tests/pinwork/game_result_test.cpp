// The end of a game: DLLget_winner's result strings, bonus, unlocks and the
// lines it appends to prefs\local_score.dat.
#include "game_fixture.h"

namespace {

using namespace testing_support;

// Plays whole games through the fixture, calls DLLget_winner and compares what it leaves in the
// script strings, the variables and the score file. A test sets names, mode and thresholds first,
// plays one turn per player, and only then asks for the winner, because the final score enters the
// game inside PlayTurn. The parameterized classes run one such script over a table of cases; the
// plain tests cover repeated calls, special names, absent objects or folders and the state after
// DLLgame_exit. Expected percentages are strikes times 100 over balls, rounded down, where a spare
// takes two balls.
class GameResultTest : public GameTest {
 protected:
  std::string Text(const char* name) { return host->Text(name); }
  var Value(const char* name) { return *host->Variable(name); }
  var* Unlocked() { return host->Variable("level_unlock"); }
  // As a member it is built before SetUp runs, so each test starts in its own fresh folder and no
  // score line of one test reaches another.
  WorkingFolder folder;
};

// The turns belong to Anna and Ben in that order; winner must be one of these two names, since the
// test picks the figures to compare by it.
struct WinnerCase {
  const char* label;
  PlayerGame first;
  PlayerGame second;
  const char* winner;
};

class WinnerTest : public GameResultTest, public ::testing::WithParamInterface<WinnerCase> {};

TEST_P(WinnerTest, DecidesByScoreThenStrikesThenSpares) {
  const WinnerCase& c = GetParam();
  StartGame(3, "Anna", "Ben");
  PlayTurn(c.first);
  PlayTurn(c.second);
  EXPECT_EQ(Call("DLLget_winner"), 0);
  // The score, strikes and spares strings must all describe the same player, so they are expected
  // from the named winner's record.
  const PlayerGame& won = std::string(c.winner) == "Anna" ? c.first : c.second;
  EXPECT_EQ(Text("win_name_str"), c.winner);
  EXPECT_EQ(Text("win_score_str"), std::to_string(won.score));
  EXPECT_EQ(Text("win_strikes_str"), std::to_string(won.strikes));
  EXPECT_EQ(Text("win_spares_str"), std::to_string(won.spares));
}

// Each row isolates one step of the decision. At 150 each, 3 strikes beat 2 strikes with 5 spares,
// so spares count only when the strikes are level too. In the full tie the open balls differ, 1
// against 9, and must not matter. The negative row, -5 over -99, would fail if the search started
// from a best score of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, WinnerTest,
    ::testing::Values(WinnerCase{"HigherScore", {120, 5, 0, 3}, {121, 0, 0, 4}, "Ben"},
                      WinnerCase{"LowerScore", {121, 0, 0, 4}, {120, 5, 0, 3}, "Anna"},
                      WinnerCase{"EqualScoreMoreStrikes", {150, 2, 0, 1}, {150, 3, 0, 1}, "Ben"},
                      WinnerCase{"EqualScoreFewerStrikes", {150, 3, 0, 1}, {150, 2, 5, 1}, "Anna"},
                      WinnerCase{"EqualStrikesMoreSpares", {150, 2, 1, 1}, {150, 2, 2, 1}, "Ben"},
                      WinnerCase{"FullTieGoesToFirst", {150, 2, 2, 1}, {150, 2, 2, 9}, "Anna"},
                      WinnerCase{"NegativeScores", {-99, 0, 0, 0}, {-5, 0, 0, 0}, "Ben"}),
    [](const auto& info) { return info.param.label; });

struct BonusCase {
  int mode;
  const char* bonusText;
};

class BonusTest : public GameResultTest, public ::testing::WithParamInterface<BonusCase> {};

// The first player wins with 151 in each mode, so only the mode can change the text: alone, 151 /
// 2 loses its remainder and gives 75. The variable keeps the full 151 even then; the halving
// touches the text alone.
TEST_P(BonusTest, HalvesTheTextOnlyForOnePlayerAlone) {
  StartGame(GetParam().mode, "Anna", "Ben");
  PlayTurn({151, 0, 0, 20});
  if (GetParam().mode != 1) PlayTurn({40, 0, 0, 20});
  Call("DLLget_winner");
  EXPECT_EQ(Text("win_bonus_str"), GetParam().bonusText);
  EXPECT_EQ(Value("bow_game_bonus"), IntToVar(151));
}

INSTANTIATE_TEST_SUITE_P(Modes, BonusTest,
                         ::testing::Values(BonusCase{1, "$ 75"}, BonusCase{2, "$ 151"},
                                           BonusCase{3, "$ 151"}));

struct UnlockCase {
  const char* label;
  int level;
  var threshold;  // level_unlock_score of that level (0..2)
  int score;
  bool computerWins;
  int unlockedSlot;  // -1 for none
};

class UnlockTest : public GameResultTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, UnlocksTheNextLevelForAHumanWinnerAtTheThreshold) {
  const UnlockCase& c = GetParam();
  var* thresholds = host->Variable("level_unlock_score");
  // The other levels get a threshold that no case reaches, so reading the wrong level's entry
  // would show as a missing unlock.
  for (int level = 0; level < 3; ++level) thresholds[level] = IntToVar(1000);
  // Levels 3 and -1 have no entry among the three thresholds; the check keeps the test from
  // writing outside them.
  if (c.level >= 0 && c.level < 3) thresholds[c.level] = c.threshold;
  *host->Variable("bow_game_level") = IntToVar(c.level);
  StartGame(2, "Anna", "Computer");
  PlayTurn({c.computerWins ? 0 : c.score, 0, 0, 20});
  PlayTurn({c.computerWins ? c.score : 0, 0, 0, 20});
  Call("DLLget_winner");
  // Winning at level n opens slot n + 1. All four slots are compared, so an unlock in the wrong
  // slot fails too.
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(Unlocked()[slot], slot == c.unlockedSlot ? IntToVar(1) : 0) << "slot " << slot;
  }
}

// At level 0, 150 points against a threshold of 150 open slot 1, while at level 1 a score of 149
// opens nothing. The fraction row puts the threshold slightly above 150, and 150 points must still
// reach it. The computer's 200 is well over its threshold of 100 but unlocks nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnlockTest,
    ::testing::Values(UnlockCase{"ExactlyTheThreshold", 0, IntToVar(150), 150, false, 1},
                      UnlockCase{"AboveOnLevelTwo", 2, IntToVar(100), 180, false, 3},
                      UnlockCase{"OneBelow", 1, IntToVar(150), 149, false, -1},
                      UnlockCase{"FractionCountsAsWhole", 1, IntToVar(150) + 512, 150, false, 2},
                      UnlockCase{"ComputerWinner", 0, IntToVar(100), 200, true, -1},
                      UnlockCase{"LevelThree", 3, 0, 300, false, -1},
                      UnlockCase{"NegativeLevel", -1, 0, 300, false, -1}),
    [](const auto& info) { return info.param.label; });

TEST_F(GameResultTest, UnlocksAreNeverCleared) {
  Unlocked()[1] = IntToVar(1);
  Unlocked()[2] = IntToVar(1);
  // With 300 needed at level 0 and only 100 scored, this game earns no unlock there, and the two
  // slots set beforehand must survive it.
  host->Variable("level_unlock_score")[0] = IntToVar(300);
  StartGame(1, "Anna");
  PlayTurn({100, 0, 0, 20});
  Call("DLLget_winner");
  EXPECT_EQ(Unlocked()[1], IntToVar(1));
  EXPECT_EQ(Unlocked()[2], IntToVar(1));
}

TEST_F(GameResultTest, StrikePercentageOfTheWinnerAndInItsLine) {
  StartGame(1, "Anna");
  PlayTurn({90, 5, 0, 15});  // 5 strikes in 20 balls
  Call("DLLget_winner");
  EXPECT_EQ(Text("win_strikeper_str"), "25%");
  EXPECT_EQ(ReadWholeFile(folder.ScoreFile()),
            "<data pn=\"Anna\" sc=\"90\" sts=\"5\" sps=\"0\" st_p=\"25\">\r\n");
}

TEST_F(GameResultTest, EachCallDecidesAgainAndAppendsItsLinesAgain) {
  StartGame(1, "Anna");
  PlayTurn({90, 5, 0, 15});
  Call("DLLget_winner");
  // Emptied so that the name found afterwards can only come from the second call.
  host->SetText("win_name_str", "");
  Call("DLLget_winner");
  EXPECT_EQ(Text("win_name_str"), "Anna");
  const std::string line = "<data pn=\"Anna\" sc=\"90\" sts=\"5\" sps=\"0\" st_p=\"25\">\r\n";
  EXPECT_EQ(ReadWholeFile(folder.ScoreFile()), line + line);
}

// Anna has no balls, so a plain division would be by zero. Ben has 10 balls, three spares of two
// and four open ones, but no strike.
TEST_F(GameResultTest, NoBallOrNoStrikeGivesZeroPercent) {
  StartGame(3, "Anna", "Ben");
  PlayTurn({0, 0, 0, 0});
  PlayTurn({30, 0, 3, 4});
  Call("DLLget_winner");
  EXPECT_EQ(Text("win_strikeper_str"), "0%");
  EXPECT_EQ(ReadWholeFile(folder.ScoreFile()),
            "<data pn=\"Anna\" sc=\"0\" sts=\"0\" sps=\"0\" st_p=\"0\">\r\n"
            "<data pn=\"Ben\" sc=\"30\" sts=\"0\" sps=\"3\" st_p=\"0\">\r\n");
}

TEST_F(GameResultTest, TwoHumanPlayersAppendALineEachToWhatIsThere) {
  WriteWholeFile(folder.ScoreFile(), "<data pn=\"Old\" sc=\"1\" sts=\"0\" sps=\"0\" st_p=\"0\">\r\n");
  StartGame(3, "Anna", "Ben");
  PlayTurn({200, 6, 2, 10});
  PlayTurn({120, 1, 4, 10});
  // 6 strikes in 20 balls give 30; 1 strike in 19 balls is 5.26 percent and is cut to 5.
  Call("DLLget_winner");
  EXPECT_EQ(ReadWholeFile(folder.ScoreFile()),
            "<data pn=\"Old\" sc=\"1\" sts=\"0\" sps=\"0\" st_p=\"0\">\r\n"
            "<data pn=\"Anna\" sc=\"200\" sts=\"6\" sps=\"2\" st_p=\"30\">\r\n"
            "<data pn=\"Ben\" sc=\"120\" sts=\"1\" sps=\"4\" st_p=\"5\">\r\n");
}

struct ComputerNameCase {
  const char* secondName;
  bool written;
};

class ComputerNameTest : public GameResultTest,
                         public ::testing::WithParamInterface<ComputerNameCase> {};

// The name's exact text decides, letter case included, not the game mode: a computer opponent
// under another name gets its line, with 9 strikes in 12 balls as 75. The result strings name the
// winner in either case.
TEST_P(ComputerNameTest, OnlyTheExactNameComputerIsLeftOut) {
  StartGame(2, "Anna", GetParam().secondName);
  PlayTurn({50, 0, 0, 20});
  PlayTurn({250, 9, 0, 3});  // the computer opponent wins
  Call("DLLget_winner");
  std::string expected = "<data pn=\"Anna\" sc=\"50\" sts=\"0\" sps=\"0\" st_p=\"0\">\r\n";
  if (GetParam().written) {
    expected += "<data pn=\"" + std::string(GetParam().secondName) +
                "\" sc=\"250\" sts=\"9\" sps=\"0\" st_p=\"75\">\r\n";
  }
  EXPECT_EQ(ReadWholeFile(folder.ScoreFile()), expected);
  EXPECT_EQ(Text("win_name_str"), GetParam().secondName);
}

INSTANTIATE_TEST_SUITE_P(Names, ComputerNameTest,
                         ::testing::Values(ComputerNameCase{"Computer", false},
                                           ComputerNameCase{"computer", true},
                                           ComputerNameCase{"Computer2", true}));

TEST_F(GameResultTest, HumanNamedComputerIsLeftOutToo) {
  StartGame(3, "Computer", "Ben");
  PlayTurn({10, 0, 0, 20});
  PlayTurn({20, 0, 0, 20});
  Call("DLLget_winner");
  EXPECT_EQ(ReadWholeFile(folder.ScoreFile()),
            "<data pn=\"Ben\" sc=\"20\" sts=\"0\" sps=\"0\" st_p=\"0\">\r\n");
}

// Only the line in the file is escaped; the script string shows the name as entered.
TEST_F(GameResultTest, NameWithMarkupCharactersIsEscapedInItsLine) {
  StartGame(1, "A\"B&C<D>'");
  PlayTurn({77, 1, 1, 9});
  Call("DLLget_winner");
  EXPECT_EQ(Text("win_name_str"), "A\"B&C<D>'");
  EXPECT_EQ(ReadWholeFile(folder.ScoreFile()),
            "<data pn=\"A&quot;B&amp;C&lt;D&gt;&apos;\" sc=\"77\" sts=\"1\" sps=\"1\" "
            "st_p=\"8\">\r\n");
}

TEST_F(GameResultTest, WithoutPrefsFolderTheResultIsShownAndNoFileMade) {
  // Takes over as the working folder from the fixture's own and, being destroyed first, hands it
  // back before that one is removed.
  WorkingFolder bare(false);
  StartGame(1, "Anna");
  PlayTurn({151, 2, 3, 10});
  Call("DLLget_winner");
  EXPECT_EQ(Text("win_name_str"), "Anna");
  EXPECT_EQ(Text("win_bonus_str"), "$ 75");
  EXPECT_EQ(Text("win_strikeper_str"), "11%");
  EXPECT_FALSE(FileExists(bare.File("prefs")));
}

TEST_F(GameResultTest, ShortStringsKeepWhatFits) {
  // The lengths count the terminator: 4 leaves room for "Ann", and 3 for "25" without its percent
  // sign.
  host->DefineString("win_name_str", "", 4);
  host->DefineString("win_strikeper_str", "", 3);
  StartGame(1, "Annabel");
  PlayTurn({90, 5, 0, 15});
  Call("DLLget_winner");
  EXPECT_EQ(Text("win_name_str"), "Ann");
  EXPECT_EQ(Text("win_strikeper_str"), "25");
}

TEST_F(GameResultTest, MissingScriptObjectsAreSkipped) {
  for (const char* name : {"win_name_str", "win_bonus_str", "bow_game_bonus",
                           "level_unlock_score", "level_unlock"}) {
    host->RemoveObject(name);
  }
  StartGame(1, "Anna");
  PlayTurn({150, 0, 0, 20});
  EXPECT_EQ(Call("DLLget_winner"), 0);
  EXPECT_EQ(Text("win_score_str"), "150");
  EXPECT_NE(ReadWholeFile(folder.ScoreFile()), "");
}

// The call still returns 0, so its return value does not tell whether a winner was decided.
TEST_F(GameResultTest, AfterGameExitNothingIsDecided) {
  StartGame(1, "Anna");
  PlayTurn({150, 0, 0, 20});
  Call("DLLgame_exit");
  EXPECT_EQ(Call("DLLget_winner"), 0);
  EXPECT_EQ(Text("win_name_str"), "");
  EXPECT_FALSE(FileExists(folder.ScoreFile()));
}

}  // namespace
