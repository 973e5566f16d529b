/*
 * Chooses where a computer throw starts and how hard it is. GetAIStartBowl draws a random start
 * for the first ball or a full rack; otherwise it counts the standing pins by zone and aims from
 * those counts. The result goes into the ball's entity and bow_shoot_force. Random draws come in a
 * fixed order: chance, offset if taken, force.
 */
#include "computer_opponent.h"

#include "pin_table.h"
#include "random_draw.h"
#include "script_objects.h"
#include "script_values.h"

namespace pinwork {
namespace {

using engine::IntToVar;
using engine::var;

constexpr var kOuterEdge = IntToVar(20);
constexpr int kFirstBallChance = 60;   // in 100: take a random start offset

int32_t Percent() { return RandomDraw() % 100; }

// A random whole-number start from -half to half - 1, taken with 60 chances in 100.
bool RandomStart(int32_t r1, int32_t half, var* y) {
  // A draw of 60 to 99 leaves y untouched, so the ball keeps its present place. With half 15 the
  // offset runs from -15 to 14.
  if (r1 >= kFirstBallChance) return false;
  *y = IntToVar(RandomDraw() % (2 * half) - half);
  return true;
}

}  // namespace

PinZones StandingPins() {
  PinZones zones;
  for (int32_t slot = 1; slot <= kPins; ++slot) {
    void* pin = BottleEntity(slot);
    if (pin == nullptr || engine::VarAt(pin, engine::entity::Skill(40)) != var()) continue;
    const var y = engine::VarAt(pin, engine::entity::kY);
    if (y > kOuterEdge) {
      ++zones.outerPositive;
    } else if (y < -kOuterEdge) {
      ++zones.outerNegative;
    } else if (y > var()) {
      ++zones.innerPositive;
    } else {
      ++zones.innerNegative;
    }
  }
  return zones;
}

var AimAtStandingPins(const PinZones& zones) {
  const int P = zones.outerPositive, N = zones.outerNegative;
  const int p = zones.innerPositive, n = zones.innerNegative;
  // P = 2, N = 1, n = 3 gives -15: the larger inner group on the other side wins. Equal outer
  // counts take the second half.
  if (P > N) {
    if (P < n) return IntToVar(-15);
    return IntToVar(p > 0 ? 15 : 35);
  }
  if (N < p) return IntToVar(15);
  return IntToVar(n > 0 ? -15 : -35);
}

var ShootForce(int32_t r) {
  // Of the 100 draws, 19 give the hardest throw, 71 the middle one and 10 the softest.
  if (r > 80) return var::FromBits(2048);   // 2.0
  if (r >= 10) return var::FromBits(1740);  // 1.69921875
  return var::FromBits(1433);               // 1.3994140625
}

engine::var GetAIStartBowl(void* ball) {
  var ballNumber;
  engine::ReadVar("bow_curr_ballnum", &ballNumber);
  var y = ball == nullptr ? var() : engine::VarAt(ball, engine::entity::kY);
  bool aimed = false;
  const int32_t r1 = Percent();
  if (engine::VarToInt(ballNumber) == 0) {
    aimed = RandomStart(r1, 15, &y);
  } else {
    const PinZones zones = StandingPins();
    if (zones.Standing() == kPins) {
      aimed = RandomStart(r1, 20, &y);
    } else {
      y = AimAtStandingPins(zones);
      aimed = true;
    }
  }
  // Without a ball the force is still written and the start Y still returned.
  if (aimed && ball != nullptr) engine::VarAt(ball, engine::entity::kY) = y;
  engine::WriteVar("bow_shoot_force", ShootForce(Percent()));
  return y;
}

}  // namespace pinwork
