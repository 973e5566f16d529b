// The exported script functions of Pinwork: each takes the caller's
// arguments and hands them to the concern that owns the work.
#include "computer_opponent.h"
#include "config_file.h"
#include "game_result.h"
#include "highscore_strings.h"
#include "local_highscores.h"
#include "materials.h"
#include "mouse_input.h"
#include "online_pages.h"
#include "particle_effects.h"
#include "pin_table.h"
#include "players.h"
#include "profile_file.h"
#include "replay.h"
#include "script_arguments.h"
#include "score_sheet.h"
#include "script_function.h"
#include "script_string.h"
#include "scoring.h"
#include "system_info.h"
#include "texture_drawing.h"

using namespace pinwork;
using engine::Address;
using engine::Guarded;

namespace {
// A script's var array, passed by its address.
const engine::var* Vector(engine::var argument) {
  return static_cast<const engine::var*>(Address(argument));
}
engine::var* Values(engine::var argument) { return static_cast<engine::var*>(Address(argument)); }
}  // namespace

// ---- players and turns
SCRIPT_FUNCTION(DLLgame_init) { return GameInit(); }
SCRIPT_FUNCTION(DLLinit_player_info) { return Guarded(engine::kNothing, InitPlayerInfo); }
SCRIPT_FUNCTION(DLLnext_player) { return NextPlayer(); }
SCRIPT_FUNCTION(DLLplayerinfo_to_markarray) { return PlayerInfoToMarkArray(arg1); }
SCRIPT_FUNCTION(DLLclean_player_info) { return CleanPlayerInfo(); }
SCRIPT_FUNCTION(DLLgame_exit) { return GameExit(); }

// ---- ball scoring
SCRIPT_FUNCTION(DLLproc_ballkind) { return Guarded(engine::kNothing, ProcessBall); }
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
SCRIPT_FUNCTION(DLLget_bottle_ent) { return engine::AddressResult(GetBottleEntity(arg1)); }
SCRIPT_FUNCTION(DLLget_AI_startbowl) { return GetAIStartBowl(Address(arg1)); }

// ---- replay playback
SCRIPT_FUNCTION(DLLget_next_rdata) { return PlayNextReplayStep(); }

// ---- online high-score and configuration pages
SCRIPT_FUNCTION(DLLwrite_g_highScore) {
  return Guarded(engine::kNothing, [&] { return WriteOnlineHighscore(engine::StringArgument(arg1), arg2, arg3); });
}
SCRIPT_FUNCTION(DLLget_page_buff) { return GetPageBuffer(arg1, arg2); }
SCRIPT_FUNCTION(DLLget_http_type) {
  return Guarded(engine::kNothing, [&] { return GetHttpType(engine::StringArgument(arg1)); });
}

// ---- system information strings
SCRIPT_FUNCTION(DLLget_winsysinfo) { return GetWinSysInfo(); }

// ---- configuration file
SCRIPT_FUNCTION(DLLsave_config) { return Guarded(engine::kNothing, SaveConfig); }
SCRIPT_FUNCTION(DLLload_config) { return Guarded(engine::kNothing, LoadConfig); }  // a file of any size

// ---- profile file
SCRIPT_FUNCTION(DLLwrite_profile) {
  return Guarded(engine::kNothing, [&] { return WriteProfile(engine::StringArgument(arg1)); });
}
SCRIPT_FUNCTION(DLLread_profile) { return ReadProfile(engine::StringArgument(arg1)); }

// ---- material settings
SCRIPT_FUNCTION(DLLset_sys_mat) { return SetSysMat(Address(arg1)); }
SCRIPT_FUNCTION(DLLsave_sys_mat) {
  return Guarded(engine::kNothing, [&] { return SaveSysMat(engine::StringArgument(arg1)); });
}
SCRIPT_FUNCTION(DLLload_sys_mat) {  // a file of any size
  return Guarded(engine::kNothing, [&] { return LoadSysMat(engine::StringArgument(arg1)); });
}
SCRIPT_FUNCTION(DLLtest_mat) { return TestMat(Address(arg1)); }
SCRIPT_FUNCTION(DLLset_mat_entity) { return SetMatEntity(); }

// ---- mouse and window input
SCRIPT_FUNCTION(DLLcreate_DImouse) { return CreateDirectInputMouse(); }
SCRIPT_FUNCTION(DLLset_mouse_bg) { return ReadMouseMotion(Values(arg1)); }
SCRIPT_FUNCTION(DLLFreeDirectInput) { return FreeDirectInput(); }
SCRIPT_FUNCTION(DLLget_APIwin_rec) { return GetClientRectangle(Values(arg1)); }
SCRIPT_FUNCTION(DLLget_APImouse_pos) { return GetCursorPosition(Values(arg1)); }
SCRIPT_FUNCTION(DLLget_APImouse_force) { return GetCursorForce(Values(arg1)); }
SCRIPT_FUNCTION(DLLcheck_mouse_button) { return CheckScreenButton(Vector(arg1)); }
SCRIPT_FUNCTION(DLLcheck_ActiveWin) { return CheckEngineWindowFocus(); }

// ---- particle effects and texture drawing
// The engine runs the two particle functions with the particle alone.
ENGINE_EVENT_FUNCTION(DLLEffect_Explo) { return StartExplosionParticle(object); }
ENGINE_EVENT_FUNCTION(DLLPart_Alphafade) { return FadeParticle(object); }
SCRIPT_FUNCTION(DLLPaint_pow_bar) { return PaintPowerBarTexture(Address(arg1), arg2, Address(arg3)); }
SCRIPT_FUNCTION(PaintEntitiesRed) { return PaintEntitySkinsRed(); }
SCRIPT_FUNCTION(PaintD3DTriangle) { return DrawFixedTriangle(); }
