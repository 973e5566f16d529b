// Script arguments as the plug-in's code takes them: a number is a var, a
// text argument is the address of a STRING (0 for none).
#pragma once

#include <cstdint>

#include "script_string.h"
#include "var.h"

namespace engine {

// An object argument: the address that the script passed.
inline void* Address(var argument) {
  return reinterpret_cast<void*>(static_cast<intptr_t>(argument.bits()));
}

inline ScriptString* StringArgument(var argument) { return AsString(Address(argument)); }

// The STRING's text, "" for none.
inline const char* TextArgument(var argument) { return StringText(StringArgument(argument)); }

}  // namespace engine
