// Conversions between DirectShow media time (100-nanosecond units),
// milliseconds and the scripts' seconds in var.
#pragma once

#include <cstdint>

#include "var.h"

namespace toolvane {

constexpr int32_t MediaTimeToMs(int64_t mediaTime) {
  return static_cast<int32_t>(mediaTime / 10000);  // truncated toward zero
}

// A seek's milliseconds, taken as an unsigned 32-bit number.
constexpr int64_t MsToMediaTime(int32_t ms) {
  return static_cast<int64_t>(static_cast<uint32_t>(ms)) * 10000;
}

// Seconds as var: ms * 1024 / 1000, truncated toward zero. Taken in 64 bits,
// which gives the 32-bit formula's result wherever that one is exact and a
// right one beyond 2097151 ms, up to what a var can hold.
constexpr engine::var MsToScriptSeconds(int32_t ms) {
  int64_t seconds = static_cast<int64_t>(ms) * 1024 / 1000;
  if (seconds > INT32_MAX) seconds = INT32_MAX;
  if (seconds < INT32_MIN) seconds = INT32_MIN;
  return engine::var::FromBits(static_cast<int32_t>(seconds));
}

// Seconds in var to milliseconds: raw * 1000, then VarToInt; in 64 bits for
// the same reason (the result always fits 32 bits).
constexpr int32_t ScriptSecondsToMs(engine::var seconds) {
  int64_t scaled = static_cast<int64_t>(seconds.bits()) * 1000;
  return static_cast<int32_t>(scaled >> 10);  // rounded down, as VarToInt
}

static_assert(MsToScriptSeconds(90500).bits() == engine::IntToVar(90500).bits() / 1000, "90.5 s");
static_assert(ScriptSecondsToMs(engine::var::FromBits(2560)) == 2500, "2.5 s");
static_assert(ScriptSecondsToMs(engine::IntToVar(3000)) == 3000000, "50 minutes");

}  // namespace toolvane
