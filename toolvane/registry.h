// The scripts' registry access: one root, at most one open key, its values
// and the names below it. Each returns the integer result for the scripts.
#pragma once

#include <cstdint>

namespace toolvane {

int32_t RegChangeRegion(int32_t code);
int32_t CreateRegKey(const char* subkey);
int32_t OpenRegKey(const char* subkey);
int32_t RemoveRegKey(const char* subkey);
int32_t CloseRegKey();

int32_t CreateRegValueStr(const char* valueName, const char* text);
int32_t CreateRegValueVar(const char* valueName, int32_t value);
int32_t CreateRegValueBin(const char* valueName, const char* text);
int32_t RemoveRegValue(const char* valueName);

// The value's data up to its first zero byte into "DllReceiveStr1".
int32_t GetRegValueText(const char* valueName);
// The value's data as a little-endian integer; -1 also for a failed read.
int32_t GetRegValueNumber(const char* valueName);

int32_t RegEnumValues();
int32_t RegEnumKeys();

}  // namespace toolvane
