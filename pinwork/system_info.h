// The Windows version and the system's default language for the scripts.
#pragma once

#include <cstdint>

namespace pinwork {

// DLLget_winsysinfo: fills windows_ver_str and windows_lang_str.
int32_t GetWinSysInfo();

}  // namespace pinwork
