// The script objects of a game that Pinwork's player, scoring and score-sheet
// functions use, defined the way the game's scripts define them.
#pragma once

#include <string>

#include "engine_host.h"
#include "host_numbers.h"

namespace testing_support {

struct GameObjects {
  explicit GameObjects(host::EngineHost& engine);

  // Scores one ball as the scripts do: frame f and ball b from 0.
  int32_t Ball(int frame, int ball, int pins);
  void SetFrameScore(int frame, int score);  // slot 4 of bow_mark_array
  void StartGame(int mode, const std::string& first, const std::string& second);

  host::var& Value(const char* name) { return *engine.Variable(name); }
  int Calls(const std::string& function) const;

  host::EngineHost& engine;
  host::var* markArray;
  std::vector<std::string> calls;  // script functions run, in order
};

}  // namespace testing_support
