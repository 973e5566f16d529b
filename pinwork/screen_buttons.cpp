/*
 * The place in kButtonRects gives the button number, so reordering the table renumbers the
 * buttons; x 84 misses button 1, 85 to 106 can hit.
 */
#include "screen_buttons.h"

namespace pinwork {
namespace {

struct ButtonRect {
  int32_t left, top, right, bottom;
};

constexpr ButtonRect kButtonRects[] = {
    {84, 514, 107, 537},   // button 1
    {220, 513, 244, 537},  // button 2
};

}  // namespace

int32_t ScreenButtonAt(int32_t x, int32_t y) {
  int32_t number = 1;
  for (const ButtonRect& r : kButtonRects) {
    if (r.left < x && x < r.right && r.top < y && y < r.bottom) return number;
    ++number;
  }
  return 0;
}

}  // namespace pinwork
