// The last two cursor readings: their difference is the force of a stroke.
#pragma once

#include <cstdint>

namespace pinwork {

struct CursorPoint {
  int32_t x = 0;
  int32_t y = 0;
};

class CursorHistory {
 public:
  void Record(CursorPoint newest) {
    previous_ = newest_;
    newest_ = newest;
  }
  // Newest minus previous; (0, 0) until the first reading, then the first
  // reading itself (the history starts at the origin).
  CursorPoint Force() const {
    return {Difference(newest_.x, previous_.x), Difference(newest_.y, previous_.y)};
  }

 private:
  // Wraps like the 32-bit machine arithmetic instead of overflowing.
  static int32_t Difference(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
  }

  CursorPoint previous_;
  CursorPoint newest_;
};

}  // namespace pinwork
