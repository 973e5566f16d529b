// Declares an exported script function: four 32-bit arguments that the
// caller removes, one 32-bit result. The body takes and gives engine::var;
// the export turns the words into vars and back here, and nowhere else.
// The .def file of each library lists the undecorated names.
#pragma once

#include <cstdint>

#include "script_result.h"

#define SCRIPT_FUNCTION(name)                                                   \
  static engine::var name##_body(engine::var, engine::var, engine::var,          \
                                 engine::var);                                   \
  extern "C" int32_t __cdecl name(int32_t a1, int32_t a2, int32_t a3,           \
                                  int32_t a4) {                                  \
    return name##_body(engine::var::FromBits(a1), engine::var::FromBits(a2),    \
                       engine::var::FromBits(a3), engine::var::FromBits(a4))    \
        .bits();                                                                 \
  }                                                                              \
  static engine::var name##_body(                                               \
      [[maybe_unused]] engine::var arg1, [[maybe_unused]] engine::var arg2,     \
      [[maybe_unused]] engine::var arg3, [[maybe_unused]] engine::var arg4)

// Plugin functions the engine runs for an entity or particle take one
// argument; the engine ignores the result.
#define ENGINE_EVENT_FUNCTION(name)                                             \
  static engine::var name##_body(void* object);                                 \
  extern "C" int32_t __cdecl name(void* object) { return name##_body(object).bits(); } \
  static engine::var name##_body([[maybe_unused]] void* object)
