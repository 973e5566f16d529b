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

// Runs an export's body on the arguments already made vars; the one place
// where an exception becomes the failure value.
template <typename... Arguments>
inline int32_t RunBody(var (*body)(Arguments...), var failure, Arguments... arguments) noexcept {
  try {
    return body(arguments...).bits();
  } catch (...) {
    return failure.bits();
  }
}

}  // namespace engine

// SCRIPT_FUNCTION(DllName, failure) { ...; return result; }
#define SCRIPT_FUNCTION(name, failure)                                                   \
  static engine::var name##_body(engine::var, engine::var, engine::var, engine::var);    \
  extern "C" int32_t __cdecl name(int32_t a1, int32_t a2, int32_t a3, int32_t a4) {     \
    return engine::RunBody(name##_body, failure, engine::var::FromBits(a1),              \
                           engine::var::FromBits(a2), engine::var::FromBits(a3),         \
                           engine::var::FromBits(a4));                                   \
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
    return engine::RunBody(name##_body, failure, object);                    \
  }                                                                          \
  static engine::var name##_body([[maybe_unused]] void* object)
