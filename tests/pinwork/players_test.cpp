// The player table and turns, driven the way the game's scripts drive them.
#include "game_fixture.h"
#include "game_objects.h"
#include "plugin_fixture.h"

namespace {

using namespace testing_support;

// Plays through turn changes by setting script variables, calling the plugin's functions and
// reading the variables and strings back. The plugin keeps a table of player records; the mark
// array and the bow_ variables are a working copy of one of them. DLLnext_player saves the working
// copy to the record of bow_playerID, moves the turn on and loads the next record, while
// DLLplayerinfo_to_markarray only loads. A game therefore has to be started before turns are
// taken, and a value set in the scripts reaches a record only at the next turn change.
class PlayersTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    game = std::make_unique<GameObjects>(*host);
  }
  var& Value(const char* name) { return game->Value(name); }
  std::unique_ptr<GameObjects> game;
};

// A one-letter name counts as too short and is replaced, while two letters are enough to be kept.
TEST_F(PlayersTest, GameInitGivesShortNamesTheirDefaults) {
  host->SetText("b_player1_name", "A");
  host->SetText("b_player2_name", "Al");
  Value("sc_top_score_vis") = IntToVar(1);
  EXPECT_EQ(Call("DLLgame_init"), 0);
  EXPECT_EQ(host->Text("b_player1_name"), "Player_1");
  EXPECT_EQ(host->Text("b_player2_name"), "Al");
  EXPECT_EQ(host->Text("b_player2_pname"), "Player_2");
  EXPECT_EQ(Value("sc_top_score_vis"), 0);
  // rfind with start position 0 can match only at the front, so this is a prefix test.
  EXPECT_EQ(host->Text("homepage_URL_str").rfind("http://", 0), 0u);
  EXPECT_EQ(host->Text("host_URL_str"), host->Text("homepage_URL_str") + "/bow_url.htm");
}

// Both names are too short here, an empty one and a single letter, so both get defaults. Unlike
// DLLgame_init, starting a game does not fill b_player2_pname.
TEST_F(PlayersTest, InitPlayerInfoLeavesThePlayNameAlone) {
  game->StartGame(1, "", "B");
  EXPECT_EQ(host->Text("b_player1_name"), "Player_1");
  EXPECT_EQ(host->Text("b_player2_name"), "Player_2");
  EXPECT_EQ(host->Text("b_player2_pname"), "");
  EXPECT_EQ(host->Text("bow_playername_str"), "Player_1");
}

TEST_F(PlayersTest, OnePlayerStillNamesTheSecondRecord) {
  game->StartGame(1, "Anna", "Ben");
  EXPECT_EQ(Value("bow_playernum"), IntToVar(1));
  EXPECT_EQ(host->Text("player2_smallscore_str"), "Ben: 0");
  // Loads record 1 directly, since with one player the turn would never reach it.
  Call("DLLplayerinfo_to_markarray", IntToVar(1));
  EXPECT_EQ(host->Text("bow_playername_str"), "Ben");
}

// Mode 5 leaves the count as it finds it: 1 when nothing has set it since the load, and 2 after
// mode 3 has set it.
TEST_F(PlayersTest, AnUnknownModeKeepsTheCount) {
  game->StartGame(5, "Anna", "Ben");
  EXPECT_EQ(Value("bow_playernum"), IntToVar(1)) << "one player after load";
  game->StartGame(3, "Anna", "Ben");
  game->StartGame(5, "Anna", "Ben");
  EXPECT_EQ(Value("bow_playernum"), IntToVar(2));
}

// Both directions are needed: mode 2 marks record 1 as the computer and mode 3 marks it as human,
// and the unknown mode that follows must change neither.
TEST_F(PlayersTest, AnUnknownModeKeepsTheTypes) {
  game->StartGame(2, "Anna", "Ben");
  game->StartGame(5, "Anna", "Ben");
  Call("DLLplayerinfo_to_markarray", IntToVar(1));
  EXPECT_EQ(Value("bow_player_type"), IntToVar(1)) << "still the computer";
  game->StartGame(3, "Anna", "Ben");
  game->StartGame(0, "Anna", "Ben");
  Call("DLLplayerinfo_to_markarray", IntToVar(1));
  EXPECT_EQ(Value("bow_player_type"), 0) << "still human";
}

TEST_F(PlayersTest, InitPlayerInfoStartsTheTurnObjectsAtZero) {
  const char* turnObjects[] = {"bow_next_frame_flag", "bow_player_type", "bow_playerID",
                               "bow_curr_frame", "bow_curr_ballnum"};
  // A value other than zero goes in first, so that the zeros below can only come from starting the
  // game.
  for (const char* name : turnObjects) Value(name) = IntToVar(3);
  game->StartGame(1, "Anna", "Ben");
  for (const char* name : turnObjects) EXPECT_EQ(Value(name), 0) << name;
}

TEST_F(PlayersTest, TheHumanAgainstTheComputerBowlsBallOne) {
  game->StartGame(3, "Anna", "Ben");
  // Two turn changes are needed to show that the 4 was stored: the first saves it to Anna's
  // record, the second loads it back.
  Value("bow_curr_panelball") = IntToVar(4);
  Call("DLLnext_player");
  Call("DLLnext_player");  // Anna's record keeps ball 4
  ASSERT_EQ(Value("bow_curr_panelball"), IntToVar(4));
  game->StartGame(2, "Anna", "Ben");
  // Setting the player by hand makes the next call leave the computer's record and load Anna's.
  // Her old ball 4 must not carry over into a game against the computer.
  Value("bow_playerID") = IntToVar(1);
  Call("DLLnext_player");  // from the computer to Anna
  EXPECT_EQ(Value("bow_curr_panelball"), IntToVar(1));
}

TEST_F(PlayersTest, LoadingARecordChangesNoTurn) {
  game->StartGame(3, "Anna", "Ben");
  game->markArray[0] = IntToVar(7);
  Value("bow_curr_frame") = IntToVar(4);
  Value("bow_curr_ballnum") = IntToVar(2);
  Call("DLLnext_player");  // saves Anna's record; Ben's turn
  // These two are set to values that a turn change would not leave, so that a load which touched
  // them would show up below.
  Value("bow_next_frame_flag") = 0;
  Value("bow_curr_panelball") = IntToVar(8);
  EXPECT_EQ(Call("DLLplayerinfo_to_markarray", 0), 0);
  // The load brings back the marks, frame, type and name from the record. The player number, the
  // next-frame flag and the panel ball stay as the scripts had them.
  EXPECT_EQ(game->markArray[0], IntToVar(7));
  EXPECT_EQ(Value("bow_curr_frame"), IntToVar(4));
  EXPECT_EQ(Value("bow_curr_ballnum"), 0) << "the ball of a frame is never saved";
  EXPECT_EQ(Value("bow_player_type"), 0);
  EXPECT_EQ(host->Text("bow_playername_str"), "Anna");
  EXPECT_EQ(Value("bow_playerID"), IntToVar(1)) << "still Ben's turn";
  EXPECT_EQ(Value("bow_next_frame_flag"), 0);
  EXPECT_EQ(Value("bow_curr_panelball"), IntToVar(8));
}

TEST_F(PlayersTest, TheComputerGetsARandomBallThatSurvivesTheReset) {
  game->StartGame(2, "Anna", "Ben");
  EXPECT_EQ(Value("bow_playernum"), IntToVar(2));
  Value("bow_curr_panelball") = IntToVar(1);
  Call("DLLnext_player");
  EXPECT_EQ(Value("bow_player_type"), IntToVar(1)) << "record 1 is the computer";
  // The first draw after load is 41, which gives ball 1.
  EXPECT_EQ(Value("bow_curr_panelball"), IntToVar(1));
  // Ball 7 goes into the computer's record, so the new game has something to replace: the ball
  // found afterwards must come from a new draw and not from the old record.
  Value("bow_curr_panelball") = IntToVar(7);
  Call("DLLnext_player");  // saves the computer's ball 7
  game->StartGame(2, "Anna", "Ben");
  Value("bow_playerID") = IntToVar(0);
  Call("DLLnext_player");
  const int ball = VarToInt(Value("bow_curr_panelball"));
  EXPECT_GE(ball, 1);
  EXPECT_LE(ball, 11);
  // The second draw is 18467: 18467 * 12 / 32767 = 6.76, so ball 6.
  EXPECT_EQ(ball, 6);
}

TEST_F(PlayersTest, AFreshlyLoadedPluginDrawsTheSequenceFromItsStart) {
  // Starting the game makes the draw, and the turn change from player 0 then loads the computer's
  // record, which puts the ball where the scripts can read it.
  auto computerBall = [&] {
    game->StartGame(2, "Anna", "Ben");
    Value("bow_playerID") = 0;
    Call("DLLnext_player");
    return VarToInt(Value("bow_curr_panelball"));
  };
  // 41 * 12 / 32767 is about 0.015, which would be ball 0, so the lowest result is raised to 1.
  EXPECT_EQ(computerBall(), 1);  // draw 41
  EXPECT_EQ(computerBall(), 6);  // draw 18467
  ReloadPlugins();
  EXPECT_EQ(computerBall(), 1) << "state 1 again after a new load";
}

TEST_F(PlayersTest, TwoPlayersTakeTurns) {
  game->StartGame(3, "Anna", "Ben");
  EXPECT_EQ(Value("bow_playernum"), IntToVar(2));
  EXPECT_EQ(host->Text("player1_smallscore_str"), "Anna: 0");
  EXPECT_EQ(host->Text("player2_smallscore_str"), "Ben: 0");
  EXPECT_EQ(host->Text("bow_playername_str"), "Anna");
  // Anna's working copy gets values that differ from a fresh record, so the test can tell whose
  // record is loaded after each turn change.
  game->markArray[0] = IntToVar(7);
  Value("bow_curr_frame") = IntToVar(1);
  Value("bow_curr_ballnum") = IntToVar(2);
  Value("bow_curr_panelball") = IntToVar(4);
  Call("DLLnext_player");
  EXPECT_EQ(Value("bow_playerID"), IntToVar(1));
  EXPECT_EQ(host->Text("bow_playername_str"), "Ben");
  // An entry of -99 is one with no mark yet, as in Ben's untouched record.
  EXPECT_EQ(game->markArray[0], IntToVar(-99)) << "Ben's record was loaded";
  EXPECT_EQ(Value("bow_next_frame_flag"), IntToVar(1));
  EXPECT_EQ(Value("bow_curr_ballnum"), 0);
  EXPECT_EQ(Value("bow_curr_frame"), 0);
  EXPECT_EQ(Value("bow_curr_panelball"), IntToVar(1));
  Call("DLLnext_player");
  EXPECT_EQ(Value("bow_playerID"), 0);
  EXPECT_EQ(game->markArray[0], IntToVar(7)) << "Anna's frame array came back";
  EXPECT_EQ(Value("bow_curr_frame"), IntToVar(1));
  EXPECT_EQ(Value("bow_curr_panelball"), IntToVar(4));
}

// With a count of 1 the turn goes from player 0 to player 0, so the same record is saved and
// loaded again. The marks survive that, but the ball number restarts at 0 and the next-frame flag
// is raised.
TEST_F(PlayersTest, OnePlayerGetsTheTurnBack) {
  game->StartGame(1, "Anna", "Ben");
  game->markArray[55] = IntToVar(3);
  Value("bow_curr_ballnum") = IntToVar(2);
  Call("DLLnext_player");
  EXPECT_EQ(Value("bow_playerID"), 0);
  EXPECT_EQ(game->markArray[55], IntToVar(3));
  EXPECT_EQ(Value("bow_curr_ballnum"), 0);
  EXPECT_EQ(Value("bow_next_frame_flag"), IntToVar(1));
}

TEST_F(PlayersTest, CleanClearsFramesButKeepsNamesAndTypes) {
  game->StartGame(2, "Anna", "Ben");
  game->markArray[0] = IntToVar(9);
  Value("bow_curr_frame") = IntToVar(4);
  // The turn change is what puts the 9 and frame 4 into Anna's record. Without it there would be
  // nothing in the table for the clean call to clear.
  Call("DLLnext_player");
  EXPECT_EQ(Call("DLLclean_player_info"), 0);
  Call("DLLplayerinfo_to_markarray", 0);
  EXPECT_EQ(game->markArray[0], IntToVar(-99));
  EXPECT_EQ(Value("bow_curr_frame"), 0);
  EXPECT_EQ(host->Text("bow_playername_str"), "Anna");
  Call("DLLplayerinfo_to_markarray", IntToVar(1));
  EXPECT_EQ(Value("bow_player_type"), IntToVar(1));
}

// The counters are read back through the game's result strings.
class PlayerCountersTest : public GameTest {
 protected:
  std::string Text(const char* name) { return host->Text(name); }
  // As a member, the folder is in place before SetUp runs and stays until after TearDown.
  WorkingFolder folder{false};  // no "prefs": no high-score file is written
};

TEST_F(PlayerCountersTest, CleanKeepsTheCountersAndANewGameResetsThem) {
  StartGame(1, "Anna");
  // 5 strikes in 20 balls give the 25% expected below.
  PlayTurn({90, 5, 2, 11});  // 5 strikes and 2 spares in 20 balls
  EXPECT_EQ(Call("DLLclean_player_info"), 0);
  Call("DLLget_winner");
  EXPECT_EQ(Text("win_score_str"), "-99") << "the frames are cleared";
  EXPECT_EQ(Text("win_strikes_str"), "5");
  EXPECT_EQ(Text("win_spares_str"), "2");
  EXPECT_EQ(Text("win_strikeper_str"), "25%");
  StartGame(1, "Anna");
  Call("DLLget_winner");
  EXPECT_EQ(Text("win_strikes_str"), "0");
  EXPECT_EQ(Text("win_spares_str"), "0");
  // A new game has no balls yet, and the percentage is then 0 rather than the result of a division
  // by zero.
  EXPECT_EQ(Text("win_strikeper_str"), "0%");
}

TEST_F(PlayersTest, APositionOutsideTheTableNamesNoRecord) {
  game->StartGame(1, "Anna", "Ben");
  game->markArray[0] = IntToVar(5);
  // The positions cover just past the end, below zero and far outside. A load leaves the mark
  // array alone, and with such a bow_playerID both the turn change and a ball return 0.
  for (int position : {8, -1, 1000}) {
    Call("DLLplayerinfo_to_markarray", IntToVar(position));
    EXPECT_EQ(game->markArray[0], IntToVar(5));
    Value("bow_playerID") = IntToVar(position);
    EXPECT_EQ(Call("DLLnext_player"), 0);
    EXPECT_EQ(game->Ball(0, 0, 10), 0);
  }
}

TEST_F(PlayersTest, LongNamesAreCutToTheRecordsField) {
  const std::string name(40, 'n');
  game->StartGame(1, name, "Ben");
  EXPECT_EQ(host->Text("bow_playername_str"), name) << "the script string holds it all";
  // With one player this saves the name to the record and loads it straight back, so the string
  // now shows the shortened copy, 23 of the 40 letters.
  Call("DLLnext_player");
  EXPECT_EQ(host->Text("bow_playername_str"), std::string(23, 'n'));
}

TEST_F(PlayersTest, GameExitFreesTheTableOnceAndThePlayerFunctionsThenDoNothing) {
  game->StartGame(1, "Anna", "Ben");
  EXPECT_EQ(Call("DLLgame_exit"), 0);
  // The second call must find the table already gone and return 0 as well.
  EXPECT_EQ(Call("DLLgame_exit"), 0);
  game->markArray[0] = IntToVar(5);
  EXPECT_EQ(Call("DLLnext_player"), 0);
  EXPECT_EQ(Call("DLLplayerinfo_to_markarray", 0), 0);
  EXPECT_EQ(Call("DLLclean_player_info"), 0);
  EXPECT_EQ(game->Ball(0, 0, 10), 0);
  // Starting player info again does not bring the table back: it returns 0 and the mark array
  // keeps its 5.
  EXPECT_EQ(Call("DLLinit_player_info"), 0);
  EXPECT_EQ(game->markArray[0], IntToVar(5));
}

}  // namespace
