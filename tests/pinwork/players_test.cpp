// The player table and turns, driven the way the game's scripts drive them.
#include "plugin_fixture.h"

namespace {

using namespace testing_support;

class PlayersTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    for (const char* name : {"b_player1_name", "b_player2_name", "b_player2_pname",
                             "player1_smallscore_str", "player2_smallscore_str",
                             "homepage_URL_str", "host_URL_str", "bow_playername_str"}) {
      host->DefineString(name, "", 64);
    }
    for (const char* name : {"bow_game_mode", "bow_playernum", "sc_top_score_vis",
                             "bow_next_frame_flag", "bow_player_type", "bow_playerID",
                             "bow_curr_frame", "bow_curr_ballnum", "bow_curr_panelball"}) {
      host->DefineVariable(name);
    }
    markArray = host->DefineArray("bow_mark_array", 100);
  }
  void StartGame(int mode, const char* first = "Anna", const char* second = "Ben") {
    host->SetText("b_player1_name", first);
    host->SetText("b_player2_name", second);
    *host->Variable("bow_game_mode") = IntToVar(mode);
    Call("DLLinit_player_info");
  }
  var Value(const char* name) { return *host->Variable(name); }
  var* markArray = nullptr;
};

TEST_F(PlayersTest, GameInitGivesShortNamesTheirDefaults) {
  host->SetText("b_player1_name", "A");
  host->SetText("b_player2_name", "Al");
  *host->Variable("sc_top_score_vis") = IntToVar(1);
  EXPECT_EQ(Call("DLLgame_init"), 0);
  EXPECT_EQ(host->Text("b_player1_name"), "Player_1");
  EXPECT_EQ(host->Text("b_player2_name"), "Al");
  EXPECT_EQ(host->Text("b_player2_pname"), "Player_2");
  EXPECT_EQ(Value("sc_top_score_vis"), 0);
  EXPECT_EQ(host->Text("host_URL_str"), host->Text("homepage_URL_str") + "/bow_url.htm");
}

TEST_F(PlayersTest, TwoPlayersTakeTurns) {
  StartGame(3);
  EXPECT_EQ(Value("bow_playernum"), IntToVar(2));
  EXPECT_EQ(host->Text("player1_smallscore_str"), "Anna: 0");
  EXPECT_EQ(host->Text("player2_smallscore_str"), "Ben: 0");
  EXPECT_EQ(host->Text("bow_playername_str"), "Anna");
  markArray[0] = IntToVar(7);
  *host->Variable("bow_curr_frame") = IntToVar(1);
  Call("DLLnext_player");
  EXPECT_EQ(Value("bow_playerID"), IntToVar(1));
  EXPECT_EQ(host->Text("bow_playername_str"), "Ben");
  EXPECT_EQ(markArray[0], IntToVar(-99)) << "Ben's record was loaded";
  EXPECT_EQ(Value("bow_next_frame_flag"), IntToVar(1));
  Call("DLLnext_player");
  EXPECT_EQ(Value("bow_playerID"), 0);
  EXPECT_EQ(markArray[0], IntToVar(7)) << "Anna's frame array came back";
  EXPECT_EQ(Value("bow_curr_frame"), IntToVar(1));
}

}  // namespace
