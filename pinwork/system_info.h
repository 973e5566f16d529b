// The Windows version and the system's default language for the scripts.
#pragma once

#include <cstdint>

#include "script_result.h"

namespace pinwork {

// DLLget_winsysinfo: fills windows_ver_str and windows_lang_str.
engine::var GetWinSysInfo();

}  // namespace pinwork
