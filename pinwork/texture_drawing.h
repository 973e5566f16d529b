// Drawing with the engine's Direct3D 8 objects: a power bar into a bitmap's
// texture, red skins on every entity, and one fixed triangle on the device.
#pragma once

#include <cstdint>

#include "script_result.h"

namespace pinwork {

// 1.0 when the bitmap's texture was locked and released, else 0.
engine::var PaintPowerBarTexture(void* bitmap, engine::var power, const void* colourString);
engine::var PaintEntitySkinsRed();
engine::var DrawFixedTriangle();

}  // namespace pinwork
