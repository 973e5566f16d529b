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
using engine::kNothing;

namespace {
// A script's var array, passed by its address.
const engine::var* Vector(engine::var argument) {
  // The const pointer goes to the functions that take an array as input; Values gives the writable
  // form of the same address.
  return static_cast<const engine::var*>(Address(argument));
}
// The mouse and window functions get this pointer, which lets them put their readings straight
// into the caller's array.
engine::var* Values(engine::var argument) { return static_cast<engine::var*>(Address(argument)); }
}  // namespace

// ---- players and turns
SCRIPT_FUNCTION(DLLgame_init, kNothing) { return GameInit(); }
// The scripts set bow_game_mode before this call: the player count and the second player's type
// follow from it, and an unknown mode keeps those of the previous game.
SCRIPT_FUNCTION(DLLinit_player_info, kNothing) { return InitPlayerInfo(); }
// bow_playerID must still name the player whose turn ends, because the marks, frame and ball of
// the scripts are stored in that record before the next one is loaded.
SCRIPT_FUNCTION(DLLnext_player, kNothing) { return NextPlayer(); }
// The argument is a var holding a record index counted from 0. An index outside 0 to 7 leaves the
// scripts' objects as they are.
SCRIPT_FUNCTION(DLLplayerinfo_to_markarray, kNothing) { return PlayerInfoToMarkArray(arg1); }
// Empties the marks, texts and frame position of the players taking part; names, types, strike and
// spare totals and the chosen ball stay.
SCRIPT_FUNCTION(DLLclean_player_info, kNothing) { return CleanPlayerInfo(); }
// Frees the player table, so it belongs after the last use of the other player functions, which
// then find no record.
SCRIPT_FUNCTION(DLLgame_exit, kNothing) { return GameExit(); }

// ---- ball scoring
SCRIPT_FUNCTION(DLLproc_ballkind, kNothing) { return ProcessBall(); }
SCRIPT_FUNCTION(DLLcheck_end_bottle, kNothing) { return CheckEndBottle(); }

// ---- score sheet
SCRIPT_FUNCTION(DLLset_mark_text_init, kNothing) { return SetMarkTextInit(); }
SCRIPT_FUNCTION(DLLset_mark_text_pos, kNothing) { return SetMarkTextPos(arg1, arg2, arg3); }
SCRIPT_FUNCTION(DLLset_marktext_vis, kNothing) { return SetMarkTextVisible(arg1); }
SCRIPT_FUNCTION(DLLdisplay_markstr, kNothing) { return DisplayMarkStrings(); }
SCRIPT_FUNCTION(DLLget_mark_text, kNothing) { return GetMarkText(arg1); }
SCRIPT_FUNCTION(DLLget_markstring, kNothing) { return GetMarkString(arg1, arg2); }
// The first two arguments are addresses, while the third is handed on as the var it is.
SCRIPT_FUNCTION(DLLstr_trunc, kNothing) { return StringTruncate(Address(arg1), Address(arg2), arg3); }
SCRIPT_FUNCTION(DLLset_markbar_ent, kNothing) { return SetMarkBarEntity(Address(arg1), arg2); }
SCRIPT_FUNCTION(DLLinit_markbar_panel, kNothing) { return InitMarkBarPanel(Vector(arg1)); }
SCRIPT_FUNCTION(DLLset_mark_panel_color, kNothing) { return SetMarkPanelColor(arg1, Vector(arg2)); }
SCRIPT_FUNCTION(DLLget_markbar_panel, kNothing) { return GetMarkBarPanel(arg1); }
SCRIPT_FUNCTION(DLLset_panel_ball, kNothing) { return SetPanelBall(); }
SCRIPT_FUNCTION(DLLget_panelball, kNothing) { return GetPanelBall(arg1); }

// ---- high-score strings
SCRIPT_FUNCTION(DLLinit_highscore_str, kNothing) { return InitHighscoreStrings(); }

// ---- game result and unlocks
SCRIPT_FUNCTION(DLLget_winner, kNothing) { return GetWinner(); }

// ---- local high-score list and file
SCRIPT_FUNCTION(DLLread_local_highscore, kNothing) { return ReadLocalHighscore(); }
SCRIPT_FUNCTION(DLLget_local_highscore, kNothing) { return GetLocalHighscore(arg1); }
SCRIPT_FUNCTION(DLLfree_local_highscore, kNothing) { return FreeLocalHighscore(); }
SCRIPT_FUNCTION(Write_highsocre_file, kNothing) { return WriteHighscoreFile(); }

// ---- computer opponent and pin table
SCRIPT_FUNCTION(DLLset_bottle_ent, kNothing) { return SetBottleEntity(Address(arg1), arg2); }
// The argument is a var, so the script's 3.0 asks for slot 3. A slot that was never registered or
// lies out of range gives a null address.
SCRIPT_FUNCTION(DLLget_bottle_ent, kNothing) { return engine::AddressResult(GetBottleEntity(arg1)); }
SCRIPT_FUNCTION(DLLget_AI_startbowl, kNothing) { return GetAIStartBowl(Address(arg1)); }

// ---- replay playback
SCRIPT_FUNCTION(DLLget_next_rdata, kNothing) { return PlayNextReplayStep(); }

// ---- online high-score and configuration pages
SCRIPT_FUNCTION(DLLwrite_g_highScore, kNothing) {
  // Only the first argument is a string; the other two pass through as vars.
  return WriteOnlineHighscore(engine::StringArgument(arg1), arg2, arg3);
}
SCRIPT_FUNCTION(DLLget_page_buff, kNothing) { return GetPageBuffer(arg1, arg2); }
SCRIPT_FUNCTION(DLLget_http_type, kNothing) {
  return GetHttpType(engine::StringArgument(arg1));
}

// ---- system information strings
SCRIPT_FUNCTION(DLLget_winsysinfo, kNothing) { return GetWinSysInfo(); }

// ---- configuration file
SCRIPT_FUNCTION(DLLsave_config, kNothing) { return SaveConfig(); }
SCRIPT_FUNCTION(DLLload_config, kNothing) { return LoadConfig(); }  // a file of any size

// ---- profile file
SCRIPT_FUNCTION(DLLwrite_profile, kNothing) {
  // The argument names the file only. The contents are gathered from the scripts' variables and
  // name strings during the call, so these have to be up to date beforehand.
  return WriteProfile(engine::StringArgument(arg1));
}
// A file that cannot be opened leaves the variables as they stand, and a short one restores the
// values it holds whole: 60 bytes give all four levels and the first five balls.
SCRIPT_FUNCTION(DLLread_profile, kNothing) { return ReadProfile(engine::StringArgument(arg1)); }

// ---- material settings
SCRIPT_FUNCTION(DLLset_sys_mat, kNothing) { return SetSysMat(Address(arg1)); }
SCRIPT_FUNCTION(DLLsave_sys_mat, kNothing) {
  return SaveSysMat(engine::StringArgument(arg1));
}
SCRIPT_FUNCTION(DLLload_sys_mat, kNothing) {  // a file of any size
  return LoadSysMat(engine::StringArgument(arg1));
}
SCRIPT_FUNCTION(DLLtest_mat, kNothing) { return TestMat(Address(arg1)); }
SCRIPT_FUNCTION(DLLset_mat_entity, kNothing) { return SetMatEntity(); }

// ---- mouse and window input
SCRIPT_FUNCTION(DLLcreate_DImouse, kNothing) { return CreateDirectInputMouse(); }
SCRIPT_FUNCTION(DLLset_mouse_bg, kNothing) { return ReadMouseMotion(Values(arg1)); }
SCRIPT_FUNCTION(DLLFreeDirectInput, kNothing) { return FreeDirectInput(); }
SCRIPT_FUNCTION(DLLget_APIwin_rec, kNothing) { return GetClientRectangle(Values(arg1)); }
SCRIPT_FUNCTION(DLLget_APImouse_pos, kNothing) { return GetCursorPosition(Values(arg1)); }
SCRIPT_FUNCTION(DLLget_APImouse_force, kNothing) { return GetCursorForce(Values(arg1)); }
SCRIPT_FUNCTION(DLLcheck_mouse_button, kNothing) { return CheckScreenButton(Vector(arg1)); }
SCRIPT_FUNCTION(DLLcheck_ActiveWin, kNothing) { return CheckEngineWindowFocus(); }

// ---- particle effects and texture drawing
// The engine runs the two particle functions with the particle alone.
ENGINE_EVENT_FUNCTION(DLLEffect_Explo, kNothing) { return StartExplosionParticle(object); }
// StartExplosionParticle looks this function up by its exported name, so the two spellings must
// agree. It also finds the time variable, without which the fade does nothing. At a time of 1 a
// particle with alpha 80 loses 4 a run and ends on the 20th.
ENGINE_EVENT_FUNCTION(DLLPart_Alphafade, kNothing) { return FadeParticle(object); }
// The middle argument stays a var so that its fraction survives; the outer two are addresses.
SCRIPT_FUNCTION(DLLPaint_pow_bar, kNothing) { return PaintPowerBarTexture(Address(arg1), arg2, Address(arg3)); }
SCRIPT_FUNCTION(PaintEntitiesRed, kNothing) { return PaintEntitySkinsRed(); }
SCRIPT_FUNCTION(PaintD3DTriangle, kNothing) { return DrawFixedTriangle(); }
