// Declares an exported script function: four 32-bit arguments that the
// caller removes, one 32-bit result. The .def file of each library lists
// the undecorated names.
#pragma once

#include <cstdint>

#define SCRIPT_FUNCTION(name)                                             \
  extern "C" int32_t __cdecl name(                                        \
      [[maybe_unused]] int32_t arg1, [[maybe_unused]] int32_t arg2,       \
      [[maybe_unused]] int32_t arg3, [[maybe_unused]] int32_t arg4)

// Plugin functions the engine runs for an entity or particle take one
// argument; the result is ignored.
#define ENGINE_EVENT_FUNCTION(name) \
  extern "C" int32_t __cdecl name([[maybe_unused]] void* object)
