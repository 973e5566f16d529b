// What a script function gives back: always an engine::var. Codes and counts
// become vars where they are returned (kDone, IntToVar(n)); the few results
// that go back as plain words on purpose are built by the two functions
// below, whose names say so.
#pragma once

#include <cstdint>

#include "var.h"

namespace engine {

inline constexpr var kDone = IntToVar(1);
inline constexpr var kNothing = IntToVar(0);

// A number the scripts read as it stands, not as a fixed-point value.
constexpr var UnscaledResult(int32_t number) { return var::FromBits(number); }

// An engine object's address, which the scripts hand on as it is.
inline var AddressResult(const void* address) {
  return var::FromBits(static_cast<int32_t>(reinterpret_cast<intptr_t>(address)));
}

}  // namespace engine
