/*
 * Plays stored steps back, one per call, by copying ball and pin values into the skills of the
 * entities. The position is the cursor in players.cpp, which NextPlayer rewinds. Pins are reached
 * through BottleEntity, so they must be registered first; an entity that is missing is skipped.
 */
#include "replay.h"

#include "players.h"
#include "script_arguments.h"
#include "script_objects.h"
#include "script_values.h"

namespace pinwork {
namespace {

ReplayRecord buffer[kReplaySteps];

constexpr int kFirstSkill = 51;
constexpr int kShownSkill = 57;  // 1.0 tells the scripts the entity has a new state

// Six values are the most that fit: they fill skills 51 to 56, right below the flag in 57.
void CopyToSkills(void* entity, const engine::var* values, int count) {
  if (entity == nullptr) return;
  for (int i = 0; i < count; ++i) {
    engine::VarAt(entity, engine::entity::Skill(kFirstSkill + i)) = values[i];
  }
  engine::VarAt(entity, engine::entity::Skill(kShownSkill)) = engine::IntToVar(1);
}

void* BallEntity() {
  // bow_ball_ent is a variable holding the entity's address.
  const engine::var* holder = engine::FindVariable("bow_ball_ent");
  return holder == nullptr ? nullptr : engine::Address(*holder);
}

}  // namespace

ReplayRecord* ReplayBuffer() { return buffer; }

engine::var PlayNextReplayStep() {
  uint16_t& cursor = ReplayCursor();
  if (cursor >= kReplaySteps) cursor = kReplaySteps - 1;
  const ReplayRecord& step = buffer[cursor];
  // A step with neither state at 1 halts playback: the cursor stays on it, and later calls change
  // nothing until it is rewound or the step is filled.
  if (step.pinState != 1 && step.ballState != 1) return engine::kNothing;
  if (step.ballState == 1) CopyToSkills(BallEntity(), step.ball, 3);
  if (step.pinState == 1) {
    for (int slot = 1; slot <= kPins; ++slot) {
      const ReplayPin& pin = step.pins[slot - 1];
      if (pin.present == 1) CopyToSkills(BottleEntity(slot), pin.values, 6);
    }
  }
  // Holds the cursor on the last step instead of running past the buffer.
  if (++cursor >= kReplaySteps) cursor = kReplaySteps - 1;
  return engine::kNothing;
}

}  // namespace pinwork
