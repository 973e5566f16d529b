#include "lane.h"

#include <cmath>

namespace demo {
namespace {

// Rows from the head pin back; a pin's place in its row by pin number.
constexpr int kRowOf[kPinCount] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3};
constexpr int kY[kPinCount] = {0, -10, 10, -20, 0, 20, -30, -10, 10, 30};

constexpr double kBallReach = 9.0;   // ball and pin radius together
constexpr double kPinReach = 10.5;   // a falling pin reaches its neighbours behind

}  // namespace

int PinY(int pin) { return pin >= 1 && pin <= kPinCount ? kY[pin - 1] : 0; }

int Rack::Standing() const {
  int count = 0;
  for (bool up : standing) count += up ? 1 : 0;
  return count;
}

int Roll(double y, double force, Rack& rack, std::mt19937& luck) {
  // A softer throw wanders more from its line and carries fewer pins.
  const double wander = 5.0 * (2.2 - force);
  const double line = y + std::normal_distribution<double>(0.0, wander)(luck);
  const double carry = 0.5 + 0.45 * (force - 1.4) / 0.6;
  std::uniform_real_distribution<double> chance(0.0, 1.0);

  std::array<bool, kPinCount> falls{};
  for (int row = 0; row < 4; ++row) {
    for (int k = 0; k < kPinCount; ++k) {
      if (kRowOf[k] != row || !rack.standing[k]) continue;
      bool hit = std::fabs(kY[k] - line) <= kBallReach;
      for (int front = 0; front < kPinCount && !hit; ++front) {
        hit = falls[front] && kRowOf[front] < row &&
              std::abs(kY[k] - kY[front]) <= kPinReach && chance(luck) < carry;
      }
      falls[k] = hit;
    }
  }
  int down = 0;
  for (int k = 0; k < kPinCount; ++k) {
    if (falls[k]) {
      rack.standing[k] = false;
      ++down;
    }
  }
  return down;
}

bool FrameGoesOn(int frame, const std::vector<int>& balls) {
  if (balls.empty()) return true;
  if (frame < 9) return balls.size() == 1 && balls[0] < 10;
  if (balls.size() == 1) return true;
  return balls.size() == 2 && balls[0] + balls[1] >= 10;
}

}  // namespace demo
