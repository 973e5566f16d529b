// The engine's side of a var: the plain 32-bit word that the engine keeps in
// its objects and passes to and from the plug-ins. The host, the tests and
// the demo hold numbers this way; the conversions are engine::var's own.
#pragma once

#include <cstdint>

#include "var.h"

namespace host {

using var = int32_t;

constexpr var IntToVar(int32_t i) { return engine::IntToVar(i).bits(); }
constexpr int32_t VarToInt(var v) { return engine::VarToInt(engine::var::FromBits(v)); }
constexpr var FloatToVar(double x) { return engine::FloatToVar(x).bits(); }
constexpr double VarToFloat(var v) { return engine::VarToFloat(engine::var::FromBits(v)); }

}  // namespace host
