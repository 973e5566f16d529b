// Script arguments as the plug-in's code takes them: a text argument is the
// address of a STRING (0 for none), and nothing thrown may reach the caller.
#pragma once

#include <cstdint>

#include "script_string.h"

namespace engine {

// An object argument: the address that the script passed.
inline void* Address(int32_t argument) { return reinterpret_cast<void*>(argument); }

inline ScriptString* StringArgument(int32_t argument) {
  return AsString(Address(argument));
}

// The STRING's text, "" for none.
inline const char* TextArgument(int32_t argument) {
  return StringText(StringArgument(argument));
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

}  // namespace engine
