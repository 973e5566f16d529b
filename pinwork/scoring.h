// Ball scoring: stores each ball's pins in the current player's record,
// builds the frame's mark text, counts spares, strikes and the streak.
#pragma once

#include <cstdint>
#include <string>

#include "script_result.h"

namespace pinwork {

// The mark piece of ball b (0..2) of frame f with n pins; first and second
// are the pins of the frame's first two balls. Sets *spare for a spare.
std::string MarkPiece(int32_t f, int32_t b, int32_t n, int32_t first,
                      int32_t second, bool* spare);
// The streak function that s strikes in a row call, or null for none.
const char* StreakFunction(int32_t streak);

engine::var ProcessBall();
engine::var CheckEndBottle();

}  // namespace pinwork
