// Reading and writing script variables and strings by name, skipping names
// that no object bears (the engine has already reported those).
#pragma once

#include "engine_binding.h"
#include "script_string.h"
#include "var.h"

namespace engine {

inline bool ReadVar(const char* name, var* value) {
  var* found = FindVariable(name);
  if (found == nullptr) return false;
  *value = *found;
  return true;
}

// VarToInt of the variable, `fallback` when there is none.
inline int32_t ReadInt(const char* name, int32_t fallback = 0) {
  var* found = FindVariable(name);
  return found == nullptr ? fallback : VarToInt(*found);
}

inline void WriteVar(const char* name, var value) {
  if (var* found = FindVariable(name)) *found = value;
}

inline void WriteInt(const char* name, int32_t value) {
  WriteVar(name, IntToVar(value));
}

// The STRING of that name, null for any other kind of object.
inline ScriptString* FindString(const char* name) {
  return AsString(FindObjectOfType(name, kTypeString));
}

inline void CopyToNamedString(const char* name, const char* text) {
  CopyToString(FindString(name), text);
}

}  // namespace engine
