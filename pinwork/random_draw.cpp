/*
 * All callers share one state, so each draw shifts the sequence for the others.
 */
#include "random_draw.h"

namespace pinwork {
namespace {
uint32_t state = 1;
}  // namespace

int32_t RandomDraw() {
  state = state * 214013u + 2531011u;
  return static_cast<int32_t>((state >> 16) & 0x7fff);
}

}  // namespace pinwork
