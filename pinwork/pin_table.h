// The ten pin entities the scripts register, slots 1 to 10 (the pin
// numbers). The computer opponent reads which pins stand; replays move them.
#pragma once

#include <cstdint>

#include "script_result.h"

namespace pinwork {

constexpr int kPins = 10;

// The entity in slot 1..10, null for a slot never set or out of range.
void* BottleEntity(int32_t slot);

// Script functions.
engine::var SetBottleEntity(void* entity, engine::var index);
void* GetBottleEntity(engine::var index);

}  // namespace pinwork
