// The explosion effect: an initialiser the engine runs once for each new
// particle, and the fade the engine then runs for it every frame.
#pragma once

#include <cstdint>

namespace pinwork {

// Random velocity and alpha, blue, bright streaks, faded by the function
// that the scripts make findable as "DLLPart_Alphafade".
int32_t StartExplosionParticle(void* particle);
// Lowers ALPHA by 4 x time; at 0 or below the particle's life ends.
int32_t FadeParticle(void* particle);

}  // namespace pinwork
