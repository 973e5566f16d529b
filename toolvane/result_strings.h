// The seven script strings that receive Toolvane's text results. Each binds
// itself by name at the first text that reaches its setter.
#pragma once

#include <cstdint>

#include "var.h"

namespace toolvane {

void SetReceiveStr1(const char* text);  // null text: left unchanged
void SetReceiveStr2(const char* text);
void SetMp3Title(const char* text);
void SetMp3Artist(const char* text);
void SetMp3Album(const char* text);
void SetMp3Year(const char* text);
void SetMp3Comment(const char* text);

// Result codes, returned to the scripts through IntToVar.
enum ResultCode : int32_t {
  kDone = 1,
  kNothing = 0,
  kNoHandle = -1,  // also a refusal of the system
  kRefused = -2,
  kEndOfFile = -3,
  kEmptyFile = -5,
  kListCut = 2,
  kUnknownPlayer = 3,
};

inline int32_t Result(int32_t code) { return engine::IntToVar(code); }

}  // namespace toolvane
