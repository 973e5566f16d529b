/*
 * Writes one pixel value over whole rows of a locked texture level. PaintRed and PaintPowerBar
 * both go through FillRows, which takes the pixel size from the format and does nothing for a
 * format without one or for a null pointer.
 */
#include "pixel_painting.h"

#include <cstdlib>
#include <cstring>

namespace pinwork {
namespace {

// Bytes a painted pixel takes: 4 or 2, 0 for a format left alone.
uint32_t PixelBytes(uint32_t format) {
  switch (format) {
    case kFormatA8R8G8B8:
    case kFormatX8R8G8B8:
      return 4;
    case kFormatA4R4G4B4:
    case kFormatA1R5G5B5:
    case kFormatR5G6B5:
      return 2;
    default:
      return 0;
  }
}

// Alpha bits, where the format has them, are set along with full red: 0xFC00 is the alpha bit plus
// five red bits. The default serves the 32-bit formats.
uint32_t RedPixel(uint32_t format) {
  switch (format) {
    case kFormatA4R4G4B4: return 0xFF00;
    case kFormatA1R5G5B5: return 0xFC00;
    case kFormatR5G6B5: return 0xF800;
    default: return 0xFFFF0000;
  }
}

void FillRows(const LockedLevel& level, uint32_t firstRow, uint32_t endRow, uint32_t value) {
  uint32_t bytes = PixelBytes(level.format);
  if (bytes == 0 || level.bits == nullptr) return;
  uint16_t value16 = static_cast<uint16_t>(value);
  for (uint32_t row = firstRow; row < endRow && row < level.height; ++row) {
    uint8_t* pixel = level.bits + static_cast<intptr_t>(row) * level.pitch;
    for (uint32_t column = 0; column < level.width; ++column, pixel += bytes) {
      // memcpy: rows need not be aligned for the pixel size.
      if (bytes == 4) {
        std::memcpy(pixel, &value, 4);
      } else {
        std::memcpy(pixel, &value16, 2);
      }
    }
  }
}

}  // namespace

void PaintRed(const LockedLevel& level) {
  FillRows(level, 0, level.height, RedPixel(level.format));
}

// The fraction of a row is dropped, so a partly covered row counts as filled: power 0.25 at height
// 10 gives 7.5, hence 7 clear rows and 3 coloured ones.
uint32_t PowerBarClearRows(engine::var power, uint32_t height) {
  float fill = static_cast<float>(power.bits()) / 1024.0f;
  if (fill > 1.0f) fill = 1.0f;
  if (fill < 0.0f) fill = 0.0f;
  float clear = (1.0f - fill) * static_cast<float>(height);
  return static_cast<uint32_t>(clear);
}

void PaintPowerBar(const LockedLevel& level, engine::var power, uint32_t colour) {
  uint32_t cut = PowerBarClearRows(power, level.height);
  FillRows(level, 0, cut, 0);
  // Starts at the row where clearing stopped, so no row is written twice; at power 0 the cut
  // equals the height and nothing is coloured.
  FillRows(level, cut, level.height, colour);
}

// Reading stops at the first character that is no hexadecimal digit. Six digits such as FF8000
// leave the top byte, alpha in A8R8G8B8, at 0.
uint32_t ParseColour(const char* text) {
  return static_cast<uint32_t>(std::strtoul(text == nullptr ? "" : text, nullptr, 16));
}

}  // namespace pinwork
