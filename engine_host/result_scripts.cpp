/*
 * Creates in the engine host, under fixed names, the strings and variables that the game-end and
 * high-score code looks up; the names must match those lookups letter for letter.
 */
#include "result_scripts.h"

namespace host {

void DefineResultObjects(EngineHost& engine, int length) {
  for (const char* name : {"win_name_str", "win_score_str", "win_strikes_str", "win_spares_str",
                           "win_strikeper_str", "win_bonus_str"}) {
    engine.DefineString(name, "", length);
  }
  engine.DefineVariable("bow_game_bonus");
  engine.DefineVariable("bow_game_level");
  engine.DefineVariable("level_unlock_score", 0, 3);
  // Winning on level 0, 1 or 2 sets entry level + 1, so index 3 must exist.
  engine.DefineVariable("level_unlock", 0, 4);
}

void DefineHighscoreObjects(EngineHost& engine, int length) {
  for (const char* name : {"highscore_pname_str", "highscore_pscore_str",
                           "highscore_pstrikes_str", "highscore_pspares_str",
                           "highscore_pstrikeper_str", "highscore_pindex_str"}) {
    engine.DefineString(name, "", length);
  }
  engine.DefineVariable("l_highscore_maxpage");
}

}  // namespace host
