// Reading the score sheet the way the scripts show it.
#pragma once

#include <string>

#include "engine_host.h"
#include "game_scripts.h"

namespace testing_support {

inline void DefineScoreSheet(host::EngineHost& engine, int markLength = 20,
                             int scoreLength = 10) {
  host::DefineScoreSheetObjects(engine, markLength, scoreLength);
}

// The mark text of frame k (1..10) as the sheet shows it.
inline std::string SheetMark(host::EngineHost& engine, int k) {
  engine.Call("DLLdisplay_markstr");
  return engine.Text("bow_mts_str" + std::to_string(k));
}

inline std::string SheetScore(host::EngineHost& engine, int k) {
  engine.Call("DLLdisplay_markstr");
  return engine.Text("panel_string_temp" + std::to_string(k));
}

}  // namespace testing_support

#include "game_objects.h"
#include "plugin_fixture.h"

namespace testing_support {

// A one-player game of Anna's with the score sheet bound.
class ScoreSheetGameTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    game = std::make_unique<GameObjects>(*host);
    DefineScoreSheet(*host);
    game->StartGame(1, "Anna", "Ben");
    ASSERT_EQ(Call("DLLset_mark_text_init"), 1) << "a plain 1";
  }
  std::unique_ptr<GameObjects> game;
};

}  // namespace testing_support
