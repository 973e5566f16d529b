// A game as the scripts play it: the player and scoring objects defined,
// balls scored through DLLproc_ballkind, the final score put into
// bow_mark_array before each DLLnext_player; and a working folder with a
// "prefs" folder for the high-score file.
#pragma once

#include <windows.h>

#include <string>

#include "plugin_fixture.h"

namespace testing_support {

// Makes a fresh temporary folder the process's working folder while it lives.
class WorkingFolder {
 public:
  explicit WorkingFolder(bool withPrefs = true) {
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    previous_ = previous;
    if (withPrefs) CreateDirectoryA(folder_.File("prefs").c_str(), nullptr);
    SetCurrentDirectoryA(folder_.path().c_str());
  }
  ~WorkingFolder() { SetCurrentDirectoryA(previous_.c_str()); }
  std::string ScoreFile() const { return folder_.File("prefs\\local_score.dat"); }
  std::string File(const std::string& name) const { return folder_.File(name); }

 private:
  TempFolder folder_;
  std::string previous_;
};

// What a player's game leaves in its record.
struct PlayerGame {
  int score;
  int strikes;
  int spares;
  int openBalls;  // balls of fewer than ten pins that make no spare
};

class GameTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    for (const char* name :
         {"b_player1_name", "b_player2_name", "b_player2_pname", "player1_smallscore_str",
          "player2_smallscore_str", "bow_playername_str", "win_name_str", "win_score_str",
          "win_strikes_str", "win_spares_str", "win_strikeper_str", "win_bonus_str"}) {
      host->DefineString(name, "", 64);
    }
    for (const char* name :
         {"bow_game_mode", "bow_playernum", "bow_next_frame_flag", "bow_player_type",
          "bow_playerID", "bow_curr_frame", "bow_curr_ballnum", "bow_curr_panelball",
          "bow_bottle_fall", "bow_game_bonus", "bow_game_level", "l_highscore_maxpage"}) {
      host->DefineVariable(name);
    }
    markArray = host->DefineArray("bow_mark_array", 100);
    host->DefineVariable("level_unlock_score", 0, 3);
    host->DefineArray("level_unlock", 4);
  }

  // Starts a game of `mode` (1 alone, 2 against the computer, 3 two players).
  void StartGame(int mode, const std::string& first, const std::string& second = "Player_2") {
    host->SetText("b_player1_name", first);
    host->SetText("b_player2_name", second);
    *host->Variable("bow_game_mode") = IntToVar(mode);
    Call("DLLinit_player_info");
  }

  // The current player's whole turn sequence: its balls, then its final score.
  void PlayTurn(const PlayerGame& game) {
    for (int i = 0; i < game.strikes; ++i) Bowl(0, 10);
    for (int i = 0; i < game.spares; ++i) {
      Bowl(0, 4);
      Bowl(1, 6);
    }
    for (int i = 0; i < game.openBalls; ++i) Bowl(0, 3);
    markArray[9 * 10 + 4] = IntToVar(game.score);  // the tenth frame's score
    Call("DLLnext_player");
  }

  void Bowl(int ball, int pins) {
    *host->Variable("bow_curr_frame") = 0;
    *host->Variable("bow_curr_ballnum") = IntToVar(ball);
    *host->Variable("bow_bottle_fall") = IntToVar(pins);
    Call("DLLproc_ballkind");
  }

  // Sets up the high-score strings with room for a whole page.
  void BindHighscoreStrings(int length = 1024) {
    for (const char* name :
         {"highscore_pname_str", "highscore_pscore_str", "highscore_pstrikes_str",
          "highscore_pspares_str", "highscore_pstrikeper_str", "highscore_pindex_str"}) {
      host->DefineString(name, "", length);
    }
    Call("DLLinit_highscore_str");
  }

  var* markArray = nullptr;
};

}  // namespace testing_support
