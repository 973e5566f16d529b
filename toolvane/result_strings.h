// The seven script strings that receive Toolvane's text results. Each binds
// itself by name at the first text that reaches its setter.
#pragma once

#include <cstdint>

#include "result_codes.h"  // most users of the strings give a code too

namespace toolvane {

void SetReceiveStr1(const char* text);  // null text: left unchanged
void SetReceiveStr2(const char* text);
void SetMp3Title(const char* text);
void SetMp3Artist(const char* text);
void SetMp3Album(const char* text);
void SetMp3Year(const char* text);
void SetMp3Comment(const char* text);

}  // namespace toolvane
