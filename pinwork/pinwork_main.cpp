// The exported script functions of Pinwork: each takes the caller's
// arguments and hands them to the concern that owns the work.
#include "computer_opponent.h"
#include "game_result.h"
#include "highscore_strings.h"
#include "local_highscores.h"
#include "pin_table.h"
#include "players.h"
#include "replay.h"
#include "score_sheet.h"
#include "script_function.h"
#include "scoring.h"

using namespace pinwork;

namespace {
void* Address(int32_t argument) { return reinterpret_cast<void*>(argument); }
const engine::var* Vector(int32_t argument) {
  return reinterpret_cast<const engine::var*>(argument);
}
}  // namespace

// ---- players and turns
SCRIPT_FUNCTION(DLLgame_init) { return GameInit(); }
SCRIPT_FUNCTION(DLLinit_player_info) { return InitPlayerInfo(); }
SCRIPT_FUNCTION(DLLnext_player) { return NextPlayer(); }
SCRIPT_FUNCTION(DLLplayerinfo_to_markarray) { return PlayerInfoToMarkArray(arg1); }
SCRIPT_FUNCTION(DLLclean_player_info) { return CleanPlayerInfo(); }
SCRIPT_FUNCTION(DLLgame_exit) { return GameExit(); }

// ---- ball scoring
SCRIPT_FUNCTION(DLLproc_ballkind) { return ProcessBall(); }
SCRIPT_FUNCTION(DLLcheck_end_bottle) { return CheckEndBottle(); }

// ---- score sheet
SCRIPT_FUNCTION(DLLset_mark_text_init) { return SetMarkTextInit(); }
SCRIPT_FUNCTION(DLLset_mark_text_pos) { return SetMarkTextPos(arg1, arg2, arg3); }
SCRIPT_FUNCTION(DLLset_marktext_vis) { return SetMarkTextVisible(arg1); }
SCRIPT_FUNCTION(DLLdisplay_markstr) { return DisplayMarkStrings(); }
SCRIPT_FUNCTION(DLLget_mark_text) { return GetMarkText(arg1); }
SCRIPT_FUNCTION(DLLget_markstring) { return GetMarkString(arg1, arg2); }
SCRIPT_FUNCTION(DLLstr_trunc) { return StringTruncate(Address(arg1), Address(arg2), arg3); }
SCRIPT_FUNCTION(DLLset_markbar_ent) { return SetMarkBarEntity(Address(arg1), arg2); }
SCRIPT_FUNCTION(DLLinit_markbar_panel) { return InitMarkBarPanel(Vector(arg1)); }
SCRIPT_FUNCTION(DLLset_mark_panel_color) { return SetMarkPanelColor(arg1, Vector(arg2)); }
SCRIPT_FUNCTION(DLLget_markbar_panel) { return GetMarkBarPanel(arg1); }
SCRIPT_FUNCTION(DLLset_panel_ball) { return SetPanelBall(); }
SCRIPT_FUNCTION(DLLget_panelball) { return GetPanelBall(arg1); }

// ---- high-score strings
SCRIPT_FUNCTION(DLLinit_highscore_str) { return InitHighscoreStrings(); }

// ---- game result and unlocks
SCRIPT_FUNCTION(DLLget_winner) { return GetWinner(); }

// ---- local high-score list and file
SCRIPT_FUNCTION(DLLread_local_highscore) { return ReadLocalHighscore(); }
SCRIPT_FUNCTION(DLLget_local_highscore) { return GetLocalHighscore(arg1); }
SCRIPT_FUNCTION(DLLfree_local_highscore) { return FreeLocalHighscore(); }
SCRIPT_FUNCTION(Write_highsocre_file) { return WriteHighscoreFile(); }

// ---- computer opponent and pin table
SCRIPT_FUNCTION(DLLset_bottle_ent) { return SetBottleEntity(Address(arg1), arg2); }
SCRIPT_FUNCTION(DLLget_bottle_ent) { return reinterpret_cast<int32_t>(GetBottleEntity(arg1)); }
SCRIPT_FUNCTION(DLLget_AI_startbowl) { return GetAIStartBowl(Address(arg1)); }

// ---- replay playback
SCRIPT_FUNCTION(DLLget_next_rdata) { return PlayNextReplayStep(); }

// ---- online high-score and configuration pages

// ---- system information strings

// ---- configuration file

// ---- profile file

// ---- material settings

// ---- mouse and window input

// ---- particle effects and texture drawing
