// Replay playback: a throw is shown again by copying recorded states of the
// ball and the pins into their SKILL51..SKILL57, one step per call.
#pragma once

#include <cstdint>

#include "pin_table.h"
#include "script_result.h"

namespace pinwork {

constexpr int kReplaySteps = 360;

struct ReplayPin {
  engine::var values[6];  // to SKILL51..SKILL56
  uint8_t present;        // 1: the pin is updated in this step
};

struct ReplayRecord {
  engine::var ball[3];  // to SKILL51..SKILL53
  ReplayPin pins[kPins];  // BottleTable slots 1..10, in order
  uint8_t pinState : 2;   // 1: the step carries pin states
  uint8_t ballState : 2;  // 1: the step carries a ball state
};

// The recorded steps, all zero at load. Nothing in the plug-in records: a
// recorder fills steps from 0 and leaves the step after the last one empty
// (both states other than 1), unless the throw fills all 360.
ReplayRecord* ReplayBuffer();

// Plays the step at the replay cursor and advances it; an empty step ends
// the replay and keeps the cursor, and the cursor stops at the last step.
engine::var PlayNextReplayStep();

}  // namespace pinwork
