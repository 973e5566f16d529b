// The pages of the game's online service that the scripts fetch and hand
// in: pages of the online high-score table, shown in the HighscoreStrings
// and kept in a cache of 20 pages, and the configuration page with the rank
// text and the download and upload addresses.
#pragma once

#include <cstdint>

#include "script_objects.h"

namespace pinwork {

// DLLwrite_g_highScore: `time` and `page` are vars of the scripts.
int32_t WriteOnlineHighscore(engine::ScriptString* text, engine::var time, engine::var page);
// DLLget_page_buff
int32_t GetPageBuffer(engine::var time, engine::var page);
// DLLget_http_type
int32_t GetHttpType(engine::ScriptString* text);

}  // namespace pinwork
