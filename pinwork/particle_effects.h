// The explosion effect: an initialiser the engine runs once for each new
// particle, and the fade the engine then runs for it every frame.
#pragma once

#include <cstdint>

#include "script_result.h"

namespace pinwork {

// Random velocity and alpha, blue, bright streaks, faded by the function
// that the scripts make findable as "DLLPart_Alphafade".
engine::var StartExplosionParticle(void* particle);
// Lowers ALPHA by 4 x time; at 0 or below the particle's life ends.
engine::var FadeParticle(void* particle);

}  // namespace pinwork
