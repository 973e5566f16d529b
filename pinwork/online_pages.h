// The pages of the game's online service that the scripts fetch and hand
// in: pages of the online high-score table, shown in the HighscoreStrings
// and kept in a cache of 20 pages, and the configuration page with the rank
// text and the download and upload addresses.
#pragma once

#include <cstdint>

#include "script_objects.h"
#include "script_result.h"

namespace pinwork {

// DLLwrite_g_highScore: `time` and `page` are vars of the scripts.
engine::var WriteOnlineHighscore(engine::ScriptString* text, engine::var time, engine::var page);
// DLLget_page_buff
engine::var GetPageBuffer(engine::var time, engine::var page);
// DLLget_http_type
engine::var GetHttpType(engine::ScriptString* text);

}  // namespace pinwork
