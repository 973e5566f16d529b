// Writing text into a script STRING: only into its existing buffer, at most
// length - 1 characters and a terminating zero.
#pragma once

#include "script_objects.h"

namespace engine {

void CopyToString(ScriptString* target, const char* text);
void AppendToString(ScriptString* target, const char* text);

// The STRING's text, or "" for a missing string or buffer.
const char* StringText(const ScriptString* string);

inline ScriptString* AsString(void* object) {
  return static_cast<ScriptString*>(object);
}

}  // namespace engine
