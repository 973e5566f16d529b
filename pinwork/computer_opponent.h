// The computer opponent's throw: where across the lane the ball starts and
// how hard it is thrown, judged from the pins still standing.
#pragma once

#include <cstdint>

#include "script_result.h"

namespace pinwork {

// Standing pins by their Y: beyond +-20.0 the outer zones, else inner
// (exactly 20.0 is inner positive, exactly 0 inner negative).
struct PinZones {
  int outerPositive = 0;
  int outerNegative = 0;
  int innerPositive = 0;
  int innerNegative = 0;
  int Standing() const { return outerPositive + outerNegative + innerPositive + innerNegative; }
};

// A pin stands while its SKILL40 is 0; an empty slot holds no pin.
PinZones StandingPins();
// The start Y for a later ball with fewer than ten pins standing.
engine::var AimAtStandingPins(const PinZones& zones);
// The force of a throw for a draw r of 0..99.
engine::var ShootForce(int32_t r);

engine::var GetAIStartBowl(void* ball);

}  // namespace pinwork
