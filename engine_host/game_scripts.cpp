/*
 * Registers under fixed names the strings, variables and texts that plug-ins look up in the host.
 * It keeps no state of its own, so these calls must come before plug-in code asks for one of the
 * names.
 */
#include "game_scripts.h"

#include "host_numbers.h"

namespace host {

void DefineGameObjects(EngineHost& engine) {
  for (const char* name : {"b_player1_name", "b_player2_name", "b_player2_pname",
                           "bow_playername_str", "player1_smallscore_str",
                           "player2_smallscore_str", "homepage_URL_str", "host_URL_str"}) {
    engine.DefineString(name, "", 64);
  }
  for (const char* name : {"bow_game_mode", "bow_playernum", "sc_top_score_vis",
                           "bow_next_frame_flag", "bow_player_type", "bow_playerID",
                           "bow_curr_frame", "bow_curr_ballnum", "bow_bottle_fall",
                           "bow_curr_panelball"}) {
    engine.DefineVariable(name);
  }
  engine.DefineVariable("bow_mark_array", host::IntToVar(-99), 100);
}

void DefineScoreSheetObjects(EngineHost& engine, int markLength, int scoreLength) {
  for (int k = 1; k <= 10; ++k) {
    // The suffix has no zero padding: names end in 1, 2 and so on up to 10, and ten rounds of four
    // objects make forty.
    const std::string n = std::to_string(k);
    engine.DefineText("bow_marktext_panel" + n);
    engine.DefineText("bow_marktext_small" + n);
    engine.DefineString("panel_string_temp" + n, "", scoreLength);
    engine.DefineString("bow_mts_str" + n, "", markLength);
  }
}

}  // namespace host
