#include "game_objects.h"

#include <algorithm>

#include "game_scripts.h"

namespace testing_support {

using host::IntToVar;

GameObjects::GameObjects(host::EngineHost& host) : engine(host) {
  host::DefineGameObjects(engine);
  markArray = engine.Variable("bow_mark_array");
  for (const char* function : {"spare_fun", "strike_fun", "double_fun", "triple_fun"}) {
    const std::string name = function;
    engine.DefineFunction(name, [this, name](int32_t, int32_t, int32_t, int32_t) {
      calls.push_back(name);
      // Returns the number of runs so far, all four functions together: 1 for the first, 2 for the
      // second.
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
  // Ten slots per frame: frame 3 writes index 34.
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
