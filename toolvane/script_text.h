// The text of a STRING passed as a script argument: "" for no string.
#pragma once

#include <cstdint>

#include "script_string.h"

namespace toolvane {

inline const char* ScriptText(int32_t argument) {
  return engine::StringText(engine::AsString(reinterpret_cast<void*>(argument)));
}

}  // namespace toolvane
