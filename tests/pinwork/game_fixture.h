// A game as the scripts play it, to its end: the player, result and
// high-score objects defined, balls scored through DLLproc_ballkind, the
// final score put into bow_mark_array before each DLLnext_player; and a
// working folder with a "prefs" folder for the high-score file.
#pragma once

#include <windows.h>

#include <string>

#include "game_objects.h"
#include "plugin_fixture.h"
#include "result_scripts.h"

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
    game = std::make_unique<GameObjects>(*host);
    host::DefineResultObjects(*host);
    host::DefineHighscoreObjects(*host);
  }

  // Starts a game of `mode` (1 alone, 2 against the computer, 3 two players).
  void StartGame(int mode, const std::string& first, const std::string& second = "Player_2") {
    game->StartGame(mode, first, second);
  }

  // The current player's whole turn sequence: its balls, then its final score.
  void PlayTurn(const PlayerGame& turn) {
    for (int i = 0; i < turn.strikes; ++i) game->Ball(0, 0, 10);
    for (int i = 0; i < turn.spares; ++i) {
      game->Ball(0, 0, 4);
      game->Ball(0, 1, 6);
    }
    for (int i = 0; i < turn.openBalls; ++i) game->Ball(0, 0, 3);
    game->SetFrameScore(9, turn.score);
    Call("DLLnext_player");
  }

  // High-score strings of `length` bytes, bound as the scripts bind them.
  void BindHighscoreStrings(int length = 1024) {
    host::DefineHighscoreObjects(*host, length);
    EXPECT_EQ(Call("DLLinit_highscore_str"), 0);
  }

  std::unique_ptr<GameObjects> game;
};

}  // namespace testing_support
