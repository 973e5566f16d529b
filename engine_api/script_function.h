// Declares an exported script function: four 32-bit arguments that the
// caller removes, one 32-bit result. The body takes and gives engine::var;
// here, and nowhere else, the words become vars and the result a word, and
// nothing thrown gets past: an exception (an allocation that failed) gives
// the failure value declared beside the name. The .def file of each library
// lists the undecorated names.
#pragma once

#include <cstdint>

#include "script_result.h"

namespace engine {

using ScriptBody = var (*)(var, var, var, var);

inline int32_t RunScriptBody(ScriptBody body, var failure, int32_t a1, int32_t a2, int32_t a3,
                             int32_t a4) noexcept {
  try {
    return body(var::FromBits(a1), var::FromBits(a2), var::FromBits(a3), var::FromBits(a4)).bits();
  } catch (...) {
    return failure.bits();
  }
}

using EventBody = var (*)(void*);

inline int32_t RunEventBody(EventBody body, var failure, void* object) noexcept {
  try {
    return body(object).bits();
  } catch (...) {
    return failure.bits();
  }
}

}  // namespace engine

// SCRIPT_FUNCTION(DllName, failure) { ...; return result; }
#define SCRIPT_FUNCTION(name, failure)                                                   \
  static engine::var name##_body(engine::var, engine::var, engine::var, engine::var);    \
  extern "C" int32_t __cdecl name(int32_t a1, int32_t a2, int32_t a3, int32_t a4) {     \
    return engine::RunScriptBody(name##_body, failure, a1, a2, a3, a4);                  \
  }                                                                                      \
  static engine::var name##_body([[maybe_unused]] engine::var arg1,                      \
                                 [[maybe_unused]] engine::var arg2,                      \
                                 [[maybe_unused]] engine::var arg3,                      \
                                 [[maybe_unused]] engine::var arg4)

// A function the engine runs for an entity or particle: one argument, and
// the engine ignores the result.
#define ENGINE_EVENT_FUNCTION(name, failure)                                 \
  static engine::var name##_body(void* object);                              \
  extern "C" int32_t __cdecl name(void* object) {                            \
    return engine::RunEventBody(name##_body, failure, object);               \
  }                                                                          \
  static engine::var name##_body([[maybe_unused]] void* object)
