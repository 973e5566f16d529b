// Painting the top level of a locked texture: whole rows of pixels in the
// texture's own format, never the padding bytes after a row's last pixel.
#pragma once

#include <cstdint>

#include "var.h"

namespace pinwork {

// The texture formats painted, by their Direct3D numbers; any other format
// is left as it is.
enum TextureFormat : uint32_t {
  kFormatA8R8G8B8 = 21,
  kFormatX8R8G8B8 = 22,
  kFormatR5G6B5 = 23,
  kFormatX1R5G5B5 = 24,
  kFormatA1R5G5B5 = 25,
  kFormatA4R4G4B4 = 26,
};

struct LockedLevel {
  uint8_t* bits;   // the first (top) row
  int32_t pitch;   // bytes from one row to the next
  uint32_t width;  // pixels per row
  uint32_t height;
  uint32_t format;
};

// Opaque red in every pixel.
void PaintRed(const LockedLevel& level);

// A vertical bar filling from the bottom: the top rows cleared to 0, the
// rest set to `colour` (its low 16 bits in a 16-bit format).
void PaintPowerBar(const LockedLevel& level, engine::var power, uint32_t colour);

// The number of top rows a bar of `power` (a var, held to 0..1.0) leaves clear.
uint32_t PowerBarClearRows(engine::var power, uint32_t height);

// A colour text read as a hexadecimal number, the C library's way.
uint32_t ParseColour(const char* text);

}  // namespace pinwork
