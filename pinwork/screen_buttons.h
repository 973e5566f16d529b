// The two fixed buttons of the game's screen, in client pixels.
#pragma once

#include <cstdint>

namespace pinwork {

// 1 or 2 for the button whose inside (edges excluded) holds the point,
// 0 for none.
int32_t ScreenButtonAt(int32_t x, int32_t y);

}  // namespace pinwork
