// prefs\config.dat: sound and music volume, the full-screen and wide-screen
// choices and the two player names, saved and restored when the scripts ask.
#pragma once

#include <cstdint>

#include "script_result.h"

namespace pinwork {

engine::var SaveConfig();  // DLLsave_config
engine::var LoadConfig();  // DLLload_config

}  // namespace pinwork
