// Toolvane's result codes, as the engine's numbers the scripts compare with.
#pragma once

#include "script_result.h"

namespace toolvane {

using engine::kDone;     // 1
using engine::kNothing;  // 0
inline constexpr engine::var kNoHandle = engine::IntToVar(-1);  // also a refusal of the system
inline constexpr engine::var kRefused = engine::IntToVar(-2);
inline constexpr engine::var kEndOfFile = engine::IntToVar(-3);
inline constexpr engine::var kEmptyFile = engine::IntToVar(-5);
inline constexpr engine::var kListCut = engine::IntToVar(2);
inline constexpr engine::var kUnknownPlayer = engine::IntToVar(3);

}  // namespace toolvane
