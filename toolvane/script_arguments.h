// Script arguments as the plug-in's code takes them: a text argument is the
// address of a STRING (0 for none), and nothing thrown may reach the caller.
#pragma once

#include <cstdint>

#include "script_string.h"

namespace toolvane {

inline engine::ScriptString* StringArgument(int32_t argument) {
  return engine::AsString(reinterpret_cast<void*>(argument));
}

// The STRING's text, "" for none.
inline const char* TextArgument(int32_t argument) {
  return engine::StringText(StringArgument(argument));
}

// Runs `work`, giving `fallback` if it throws (an allocation that fails).
template <typename Work>
int32_t Guarded(int32_t fallback, Work work) noexcept {
  try {
    return work();
  } catch (...) {
    return fallback;
  }
}

}  // namespace toolvane
