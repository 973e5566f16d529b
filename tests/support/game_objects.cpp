#include "game_objects.h"

#include <algorithm>

namespace testing_support {

using engine::IntToVar;

GameObjects::GameObjects(host::EngineHost& host) : engine(host) {
  for (const char* name : {"b_player1_name", "b_player2_name", "b_player2_pname",
                           "player1_smallscore_str", "player2_smallscore_str",
                           "homepage_URL_str", "host_URL_str", "bow_playername_str"}) {
    engine.DefineString(name, "", 64);
  }
  for (const char* name : {"bow_game_mode", "bow_playernum", "sc_top_score_vis",
                           "bow_next_frame_flag", "bow_player_type", "bow_playerID",
                           "bow_curr_frame", "bow_curr_ballnum", "bow_curr_panelball",
                           "bow_bottle_fall"}) {
    engine.DefineVariable(name);
  }
  markArray = engine.DefineArray("bow_mark_array", 100, IntToVar(-99));
  for (const char* function : {"spare_fun", "strike_fun", "double_fun", "triple_fun"}) {
    const std::string name = function;
    engine.DefineFunction(name, [this, name](int32_t, int32_t, int32_t, int32_t) {
      calls.push_back(name);
      return IntToVar(static_cast<int32_t>(calls.size()));
    });
  }
}

int32_t GameObjects::Ball(int frame, int ball, int pins) {
  Value("bow_curr_frame") = IntToVar(frame);
  Value("bow_curr_ballnum") = IntToVar(ball);
  Value("bow_bottle_fall") = IntToVar(pins);
  return engine.Call("DLLproc_ballkind");
}

void GameObjects::SetFrameScore(int frame, int score) {
  markArray[frame * 10 + 4] = IntToVar(score);
}

void GameObjects::StartGame(int mode, const std::string& first, const std::string& second) {
  engine.SetText("b_player1_name", first);
  engine.SetText("b_player2_name", second);
  Value("bow_game_mode") = IntToVar(mode);
  engine.Call("DLLinit_player_info");
}

int GameObjects::Calls(const std::string& function) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), function));
}

}  // namespace testing_support
