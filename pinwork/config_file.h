// prefs\config.dat: sound and music volume, the full-screen and wide-screen
// choices and the two player names, saved and restored when the scripts ask.
#pragma once

#include <cstdint>

namespace pinwork {

int32_t SaveConfig();  // DLLsave_config
int32_t LoadConfig();  // DLLload_config

}  // namespace pinwork
