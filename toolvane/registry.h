// The scripts' registry access: one root, at most one open key, its values
// and the names below it. Each returns the integer result for the scripts.
#pragma once

#include <cstdint>
#include "result_codes.h"

namespace toolvane {

engine::var RegChangeRegion(int32_t code);
engine::var CreateRegKey(const char* subkey);
engine::var OpenRegKey(const char* subkey);
engine::var RemoveRegKey(const char* subkey);
engine::var CloseRegKey();

engine::var CreateRegValueStr(const char* valueName, const char* text);
engine::var CreateRegValueVar(const char* valueName, int32_t value);
engine::var CreateRegValueBin(const char* valueName, const char* text);
engine::var RemoveRegValue(const char* valueName);

// The value's data up to its first zero byte into "DllReceiveStr1".
engine::var GetRegValueText(const char* valueName);
// The value's data as a little-endian integer; -1 also for a failed read.
engine::var GetRegValueNumber(const char* valueName);

engine::var RegEnumValues();
engine::var RegEnumKeys();

}  // namespace toolvane
