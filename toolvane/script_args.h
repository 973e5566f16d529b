// Reading script arguments: a text argument is the address of a STRING.
#pragma once

#include <cstdint>

#include "script_string.h"

namespace toolvane {

// The STRING's text; "" for a null argument or a string without a buffer.
inline const char* ArgText(int32_t arg) {
  return engine::StringText(engine::AsString(reinterpret_cast<void*>(arg)));
}

}  // namespace toolvane
