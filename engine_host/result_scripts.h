// The script objects of a game's end that Pinwork writes and reads: the
// result strings, bonus and level unlocks, and the local high-score page.
#pragma once

#include "engine_host.h"

namespace host {

// win_*_str, bow_game_bonus, bow_game_level, level_unlock_score (3 values)
// and level_unlock (4 values).
void DefineResultObjects(EngineHost& engine, int length = 64);
// The six high-score strings (one line per row) and l_highscore_maxpage.
void DefineHighscoreObjects(EngineHost& engine, int length = 1024);

}  // namespace host
