// The forty score-sheet objects that DLLset_mark_text_init binds.
#pragma once

#include <string>

#include "engine_host.h"

namespace testing_support {

inline void DefineScoreSheet(host::EngineHost& engine, int markLength = 20,
                             int scoreLength = 10) {
  for (int k = 1; k <= 10; ++k) {
    const std::string n = std::to_string(k);
    engine.DefineText("bow_marktext_panel" + n);
    engine.DefineText("bow_marktext_small" + n);
    engine.DefineString("panel_string_temp" + n, "", scoreLength);
    engine.DefineString("bow_mts_str" + n, "", markLength);
  }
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
