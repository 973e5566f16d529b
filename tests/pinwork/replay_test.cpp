// Replay playback. The plug-in records nothing and no export reaches its
// buffer, so this program carries its own copy of the playback code (see
// tests/pinwork/CMakeLists.txt): it binds that copy to the host as the
// engine would, fills the buffer the way a recorder must, and plays it with
// the function DLLget_next_rdata calls. The export itself is checked on the
// buffer as the plug-in loads it.
#include <cstring>
#include <vector>

#include "engine_binding.h"
#include "players.h"
#include "plugin_fixture.h"
#include "replay.h"
#include "script_objects.h"

namespace {

using namespace testing_support;
using pinwork::ReplayBuffer;
using pinwork::ReplayCursor;
using pinwork::ReplayRecord;

// The records written below stay far from this number (the highest pin value, base 1000 in slot
// 10, is 1105), so a skill still holding it after a step was not written.
constexpr var kUntouched = 0x5a5a;  // what the scripts left in every skill

// Returns a reference into the entity's own memory, so the same helper both presets a skill and
// reads it back.
int32_t& Skill(void* entity, int n) { return engine::Word(entity, engine::entity::Skill(n)); }

void PresetSkills(void* entity) {
  for (int n = 51; n <= 57; ++n) Skill(entity, n) = kUntouched;
}

// Index 0 is skill 51 and index 6 is skill 57, the order in which BallPlayed and PinPlayed list
// their expected values. A change to the range has to be made in all of them and in the length of
// kAllUntouched.
std::vector<var> Skills(void* entity) {
  std::vector<var> values;
  for (int n = 51; n <= 57; ++n) values.push_back(Skill(entity, n));
  return values;
}

const std::vector<var> kAllUntouched(7, kUntouched);

// A recorded value as the plug-in's buffer holds it.
engine::var Word(var bits) { return engine::var::FromBits(bits); }

// Runs against the loaded plug-in instead of the linked copy. The ball is left undefined, so a
// lookup of its name would show up among the host's errors; a pin is bound to slot 1, so a pin
// step would have an entity to write to.
TEST(ReplayExportTest, BufferAsLoadedPlaysNothing) {
  host::EngineHost host;
  ASSERT_EQ(host.LoadPlugins(host::PluginFolder()), 2);
  void* pin = host.DefineEntity("pin");
  PresetSkills(pin);
  host.Call("DLLset_bottle_ent", reinterpret_cast<int32_t>(pin), IntToVar(1));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(host.Call("DLLget_next_rdata"), 0);
  EXPECT_EQ(Skills(pin), kAllUntouched);
  for (const std::string& name : host.Errors()) EXPECT_NE(name, "bow_ball_ent");
}

// Each test fills steps with Record, plays them with Play and compares the skills of the ball and
// of the ten pins with BallPlayed and PinPlayed. No plug-in is loaded here.
class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The binding comes before the first call into the playback code, which reaches the engine
    // through it.
    A5_DLLAPI(host.Interface());  // this program's own copy of the binding
    ball = host.DefineEntity("ball");
    // A script variable holds an entity as its address in a 32-bit value, so this cast needs a
    // 32-bit build.
    host.DefineVariable("bow_ball_ent", reinterpret_cast<var>(ball));
    PresetSkills(ball);
    for (int slot = 1; slot <= pinwork::kPins; ++slot) {
      pins.push_back(host.DefineEntity("pin" + std::to_string(slot)));
      PresetSkills(pins.back());
      pinwork::SetBottleEntity(pins.back(), engine::IntToVar(slot));
    }
    // Buffer and cursor are reached through free functions and do not belong to the fixture, so
    // each test clears them. A zeroed step has both states 0, which makes every step that a test
    // does not record an end of the replay.
    std::memset(static_cast<void*>(ReplayBuffer()), 0, sizeof(ReplayRecord) * pinwork::kReplaySteps);
    ReplayCursor() = 0;
  }

  // Records step s: a ball state from `base`, and pin states for `present` slots.
  ReplayRecord& Record(int s, var base, std::vector<int> present = {}) {
    // Returns the step by reference so that a test can bend single fields afterwards. Pins that
    // are not listed keep what the step already held, which is zero after SetUp.
    ReplayRecord& step = ReplayBuffer()[s];
    for (int i = 0; i < 3; ++i) step.ball[i] = Word(base + i);
    step.ballState = 1;
    for (int slot : present) {
      // With base 1000, slot 2 gets 1020 to 1025 and slot 10 gets 1100 to 1105. The stride of 10
      // is wider than the six values, so no two slots share a number and a mix-up of slots shows.
      for (int i = 0; i < 6; ++i) step.pins[slot - 1].values[i] = Word(base + 10 * slot + i);
      step.pins[slot - 1].present = 1;
    }
    step.pinState = present.empty() ? 0 : 1;
    return step;
  }
  int32_t Play() { return pinwork::PlayNextReplayStep().bits(); }
  // Skills 51 to 53 take the recorded values, 54 to 56 keep the preset, and 57 is the mark that
  // the step was played.
  std::vector<var> BallPlayed(var base) {
    return {base, base + 1, base + 2, kUntouched, kUntouched, kUntouched, IntToVar(1)};
  }
  // Repeats the formula of Record, so both must change together; all six values are played and
  // skill 57 is the mark.
  std::vector<var> PinPlayed(var base, int slot) {
    std::vector<var> values;
    for (int i = 0; i < 6; ++i) values.push_back(base + 10 * slot + i);
    values.push_back(IntToVar(1));
    return values;
  }

  host::EngineHost host;
  void* ball = nullptr;
  std::vector<void*> pins;
};

TEST_F(ReplayTest, BallStepWritesThreeSkillsAndMarksTheBall) {
  Record(0, -7);
  EXPECT_EQ(Play(), 0);
  EXPECT_EQ(Skills(ball), BallPlayed(-7)) << "SKILL54..56 of the ball are never written";
  for (void* pin : pins) EXPECT_EQ(Skills(pin), kAllUntouched);
  EXPECT_EQ(ReplayCursor(), 1);
}

// The ball's name is removed before playing, so that a lookup would leave an entry in the host's
// error list.
TEST_F(ReplayTest, PinStepWritesOnlyPresentPinsAndNeverLooksUpTheBall) {
  ReplayRecord& step = Record(0, 1000, {2, 10});
  step.ballState = 0;
  // This is slot 5. Its flag is nonzero but not 1, and its skills must stay at the preset.
  step.pins[4].present = 2;  // only 1 counts
  host.RemoveObject("bow_ball_ent");
  Play();
  for (int slot = 1; slot <= 10; ++slot) {
    EXPECT_EQ(Skills(pins[slot - 1]), slot == 2 || slot == 10 ? PinPlayed(1000, slot) : kAllUntouched)
        << "slot " << slot;
  }
  EXPECT_EQ(Skills(ball), kAllUntouched);
  // front() on an empty list would be undefined, but the message is evaluated only if the check
  // fails, and then the list has an entry.
  EXPECT_TRUE(host.Errors().empty()) << host.Errors().front();
  EXPECT_EQ(ReplayCursor(), 1);
}

// The two state words put into a step, and which half of the step is expected to reach the skills.
struct StateCase {
  unsigned pinState;
  unsigned ballState;
  bool ballPlayed;
  bool pinPlayed;
};

class ReplayStateTest : public ReplayTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ReplayStateTest, OnlyTheValueOneCarriesAState) {
  ReplayRecord& step = Record(0, 500, {3});
  step.pinState = GetParam().pinState;
  step.ballState = GetParam().ballState;
  Play();
  EXPECT_EQ(Skills(ball), GetParam().ballPlayed ? BallPlayed(500) : kAllUntouched);
  EXPECT_EQ(Skills(pins[2]), GetParam().pinPlayed ? PinPlayed(500, 3) : kAllUntouched);
  // The cursor moves if either half was played. A step with neither leaves it at 0, which is how a
  // replay ends.
  EXPECT_EQ(ReplayCursor(), GetParam().ballPlayed || GetParam().pinPlayed ? 1 : 0);
}

// The values 2 and 3 rule out looser tests: 2 would pass a check for nonzero, and 3 would also
// pass a check of the lowest bit.
INSTANTIATE_TEST_SUITE_P(States, ReplayStateTest,
                         ::testing::Values(StateCase{0, 0, false, false},
                                           StateCase{3, 2, false, false},
                                           StateCase{2, 3, false, false},
                                           StateCase{1, 0, false, true},
                                           StateCase{1, 3, false, true},
                                           StateCase{2, 1, true, false},
                                           StateCase{1, 1, true, true}));

// Record sets pinState to 1 because a slot is listed, and then that slot's flag is cleared. The
// advance therefore depends on the state of the step and not on whether a pin was written.
TEST_F(ReplayTest, PinStepWithNoPinPresentStillAdvances) {
  ReplayRecord& step = Record(0, 0, {4});
  step.ballState = 0;
  step.pins[3].present = 0;
  Play();
  for (void* pin : pins) EXPECT_EQ(Skills(pin), kAllUntouched);
  EXPECT_EQ(ReplayCursor(), 1);
}

TEST_F(ReplayTest, StepsPlayInOrderAndAnEmptyStepEndsTheReplay) {
  Record(0, 100, {1});
  Record(1, 200, {1});
  Record(2, 300);
  Play();
  EXPECT_EQ(Skills(ball), BallPlayed(100));
  Play();
  EXPECT_EQ(Skills(pins[0]), PinPlayed(200, 1));
  Play();
  EXPECT_EQ(Skills(ball), BallPlayed(300));
  // Step 2 has just written these skills. Without the preset, the two plays that follow could
  // write the same values again unnoticed.
  PresetSkills(ball);
  Play();
  Play();
  EXPECT_EQ(Skills(ball), kAllUntouched);
  EXPECT_EQ(ReplayCursor(), 3) << "the cursor stays on the empty step";
}

// Each base equals its step number, so the skills tell which step was played. Index 359 is the
// last one: the cursor goes from 358 to 359 and then stays instead of running past the buffer.
TEST_F(ReplayTest, CursorStopsOnTheLastStepAndPlaysItAgain) {
  Record(358, 358);
  Record(359, 359);
  ReplayCursor() = 358;
  Play();
  EXPECT_EQ(ReplayCursor(), 359);
  Play();
  EXPECT_EQ(ReplayCursor(), 359);
  PresetSkills(ball);
  Play();
  EXPECT_EQ(Skills(ball), BallPlayed(359));
  EXPECT_EQ(ReplayCursor(), 359);
}

TEST_F(ReplayTest, ChangeOfTurnRewindsTheReplay) {
  Record(0, 10);
  Record(1, 20);
  Play();
  Play();
  // Two plays leave the cursor at 2, on an empty step. Without the rewind the next play would
  // write nothing and the ball would keep the values from 20 on.
  pinwork::NextPlayer();
  EXPECT_EQ(ReplayCursor(), 0);
  Play();
  EXPECT_EQ(Skills(ball), BallPlayed(10));
}

// The extreme values and -1 would not survive scaling or a detour through float. Slot 7 is
// pins[6], and its value index 5 lands in skill 56.
TEST_F(ReplayTest, ValuesAreCopiedBitForBit) {
  ReplayRecord& step = Record(0, 0, {7});
  step.ball[0] = Word(INT32_MIN);
  step.ball[1] = Word(-1);
  step.ball[2] = Word(INT32_MAX);
  step.pins[6].values[5] = Word(0x12345);
  Play();
  EXPECT_EQ(Skill(ball, 51), INT32_MIN);
  EXPECT_EQ(Skill(ball, 52), -1);
  EXPECT_EQ(Skill(ball, 53), INT32_MAX);
  EXPECT_EQ(Skill(pins[6], 56), 0x12345);
}

// A zero variable stands for the missing ball and a null entity for the pin in slot 5. Slot 6
// shows that the loop goes on after the gap, and the step still counts as played.
TEST_F(ReplayTest, MissingBallOrPinEntityIsSkipped) {
  *host.Variable("bow_ball_ent") = 0;
  pinwork::SetBottleEntity(nullptr, engine::IntToVar(5));
  Record(0, 40, {5, 6});
  Play();
  EXPECT_EQ(Skills(pins[5]), PinPlayed(40, 6));
  EXPECT_EQ(Skills(pins[4]), kAllUntouched);
  EXPECT_EQ(ReplayCursor(), 1);
}

}  // namespace
