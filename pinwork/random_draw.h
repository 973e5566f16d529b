// The plug-in's one pseudo-random generator: the runtime library's standard
// linear congruential generator, state 1 at load and never reseeded, so every
// run draws the same sequence (41, 18467, 6334, 26500, ...).
#pragma once

#include <cstdint>

namespace pinwork {

int32_t RandomDraw();  // 0..32767

}  // namespace pinwork
