// The script objects that the game's scripts define for Pinwork's players,
// scoring and score sheet, as the demo and the tests define them.
#pragma once

#include "engine_host.h"

namespace host {

// Names, players, frames and turn variables; bow_mark_array holds -99.0.
void DefineGameObjects(EngineHost& engine);
// The forty score-sheet objects that DLLset_mark_text_init binds.
void DefineScoreSheetObjects(EngineHost& engine, int markLength = 20, int scoreLength = 10);

}  // namespace host
