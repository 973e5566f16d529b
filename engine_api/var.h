// Conversions between the engine's fixed-point var and plain numbers.
#pragma once

#include <cstdint>

#include "engine_interface.h"

namespace engine {

// Arithmetic shift: rounds toward negative infinity (-512 gives -1).
constexpr int32_t VarToInt(var v) { return v >> 10; }

// i * 1024 keeping the low 32 bits; exact for -2097152..2097151.
constexpr var IntToVar(int32_t i) {
  return static_cast<var>(static_cast<uint32_t>(i) << 10);
}

constexpr double VarToFloat(var v) { return v / 1024.0; }

// x * 1024 truncated toward zero to 64 bits, of which the low 32 are kept.
// NaN and magnitudes beyond 64 bits give 0, as the processor's own
// conversion does (its "indefinite" integer has zero low bits).
constexpr var FloatToVar(double x) {
  const double scaled = x * 1024.0;
  if (!(scaled > -9223372036854775808.0 && scaled < 9223372036854775808.0)) return 0;
  return static_cast<var>(
      static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(scaled))));
}

}  // namespace engine
