// The pin table and the computer opponent's aim and force. Every test starts
// from freshly loaded plug-ins, so the shared draw sequence starts at
// 41, 18467, 6334, 26500, 19169, 15724, ...
#include <vector>

#include "game_scripts.h"
#include "plugin_fixture.h"
#include "script_objects.h"

namespace {

using namespace testing_support;
namespace entity = engine::entity;

// Forces are raw fixed-point values with 1024 as 1.0, so 1740 / 1024 is 1.69921875.
constexpr var kForceHard = 2048;    // 2.0
constexpr var kForceMiddle = 1740;  // 1.69921875
constexpr var kForceSoft = 1433;    // 1.3994140625

// Registers ten pin entities in slots 1 to 10. A test sets the ball number and the pins, calls
// Aim(), then reads the results back from the ball entity and the force variable.
class ComputerOpponentTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    host->DefineVariable("bow_curr_ballnum");
    host->DefineVariable("bow_shoot_force");
    ball = host->DefineEntity("bowl_ball");
    // Slots count from 1 and the vector from 0, so pins[0] stands in slot 1.
    for (int slot = 1; slot <= 10; ++slot) {
      pins.push_back(host->DefineEntity("pin" + std::to_string(slot)));
      EXPECT_EQ(Call("DLLset_bottle_ent", Arg(pins.back()), IntToVar(slot)), 1);
    }
  }
  // Takes the raw value without converting it, so that tests can also pass fractions such as 1023.
  void SetBall(var raw) { *host->Variable("bow_curr_ballnum") = raw; }
  // Pins given by their Y in whole units; the rest fall.
  void Stand(const std::vector<var>& ys) {
    for (size_t i = 0; i < pins.size(); ++i) {
      // Skill 40 at zero marks a standing pin, and 1.0 a fallen one. The first ys.size() pins
      // stand; the others keep their old Y, which must then not count.
      engine::Word(pins[i], entity::Skill(40)) = i < ys.size() ? 0 : IntToVar(1);
      if (i < ys.size()) engine::Word(pins[i], entity::kY) = ys[i];
    }
  }
  // The call returns the chosen Y and also writes it to the ball, which is why tests check both
  // Aim() and BallY().
  var Aim() { return Call("DLLget_AI_startbowl", Arg(ball)); }
  var BallY() { return engine::Word(ball, entity::kY); }
  var Force() { return *host->Variable("bow_shoot_force"); }

  void* ball = nullptr;
  std::vector<void*> pins;
};

// Draws count modulo 100 for r1 and r2. The first throw uses 41, 18467 and 6334: 41 is below 60,
// the offset is 18467 % 30 - 15 = 2, and 34 gives the middle force. Throws three and four have r1
// 78 and 62, so the Y of 14 from the second throw stays.
TEST_F(ComputerOpponentTest, FirstBallsFromTheStartOfTheDrawSequence) {
  struct Throw {
    var y;  // the ball's Y afterwards
    var force;
  };
  // Draws per throw: r1 (41, 0, 78, 62, 5), the offset when r1 < 60, then r2.
  const Throw expected[] = {{IntToVar(2), kForceMiddle},   {IntToVar(14), kForceMiddle},
                            {IntToVar(14), kForceMiddle},  {IntToVar(14), kForceMiddle},
                            {IntToVar(-10), kForceHard}};
  SetBall(0);
  for (const Throw& t : expected) {
    SCOPED_TRACE(::testing::Message() << "throw with Y " << t.y);
    EXPECT_EQ(Aim(), t.y);
    EXPECT_EQ(BallY(), t.y);
    EXPECT_EQ(Force(), t.force);
  }
}

TEST_F(ComputerOpponentTest, FirstBallWithoutOffsetKeepsTheScriptsY) {
  SetBall(0);
  Aim();
  Aim();  // the next r1 is 78: no offset
  // 3333 is no multiple of 1024, so rounding to whole units would show as well as an offset.
  engine::Word(ball, entity::kY) = 3333;
  EXPECT_EQ(Aim(), 3333);
  EXPECT_EQ(BallY(), 3333);
}

TEST_F(ComputerOpponentTest, AnyRawValueBelowOneIsTheFirstBall) {
  SetBall(1023);
  // With no pin standing a later ball would aim at -35, so the expected 2 proves that raw 1023,
  // whose integer part is 0, takes the first ball's path.
  Stand({});
  EXPECT_EQ(Aim(), IntToVar(2));
}

struct ZoneCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* label;
  std::vector<var> standing;  // Y of each standing pin
  var y;
};

class ZoneTest : public ComputerOpponentTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ZoneTest, LaterBallAimsFromTheStandingPins) {
  SetBall(IntToVar(1));
  Stand(GetParam().standing);
  EXPECT_EQ(Aim(), GetParam().y);
  EXPECT_EQ(BallY(), GetParam().y);
  EXPECT_EQ(Force(), kForceMiddle) << "r2 is the second draw, 18467";
}

// Pins above 20 are outer positive, those above 0 up to 20 inner positive, from -20 to 0 inner
// negative, and below -20 outer negative. The matching aims are 35, 15, -15 and -35. One outer and
// one inner pin on the same side give the inner aim; one pin in each outer zone gives -35, as does
// an empty table.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoneTest,
    ::testing::Values(
        ZoneCase{"NoPinStanding", {}, IntToVar(-35)},
        ZoneCase{"OnlyOuterPositive", {IntToVar(25), IntToVar(30)}, IntToVar(35)},
        ZoneCase{"OnlyOuterNegative", {IntToVar(-25)}, IntToVar(-35)},
        ZoneCase{"OuterZonesEven", {IntToVar(25), IntToVar(-25)}, IntToVar(-35)},
        ZoneCase{"OuterPositiveWithInnerPositive", {IntToVar(25), IntToVar(5)}, IntToVar(15)},
        ZoneCase{"TwentyIsInnerPositive", {IntToVar(25), IntToVar(20)}, IntToVar(15)},
        ZoneCase{"JustAboveTwentyIsOuter", {IntToVar(25), IntToVar(20) + 1}, IntToVar(35)},
        ZoneCase{"MinusTwentyIsInnerNegative", {IntToVar(-25), IntToVar(-20)}, IntToVar(-15)},
        ZoneCase{"JustBelowMinusTwentyIsOuter", {IntToVar(-25), IntToVar(-20) - 1}, IntToVar(-35)},
        ZoneCase{"ZeroIsInnerNegative", {0}, IntToVar(-15)},
        ZoneCase{"JustAboveZeroIsInnerPositive", {1}, IntToVar(15)},
        ZoneCase{"MoreInnerNegativeThanOuterPositive",
                 {IntToVar(30), IntToVar(-5), IntToVar(-10)}, IntToVar(-15)},
        ZoneCase{"MoreInnerPositiveThanOuterNegative",
                 {IntToVar(-30), IntToVar(5), IntToVar(10)}, IntToVar(15)},
        ZoneCase{"NinePinsStanding",
                 {IntToVar(-30), IntToVar(-30), IntToVar(-30), IntToVar(-30), IntToVar(-30),
                  IntToVar(-30), IntToVar(-30), IntToVar(-30), IntToVar(-30)},
                 IntToVar(-35)}),
    [](const auto& info) { return info.param.label; });

TEST_F(ComputerOpponentTest, LaterBallWithAllTenStandingTakesAWiderRandomStart) {
  SetBall(IntToVar(2));
  // Ten pins at 50 would give 35 by their zone, so the expected 7 shows that a full table is aimed
  // at by the draw instead.
  Stand(std::vector<var>(10, IntToVar(50)));
  EXPECT_EQ(Aim(), IntToVar(7)) << "r1 41, offset 18467 % 40 - 20";
  EXPECT_EQ(Force(), kForceMiddle) << "r2 from 6334";
}

TEST_F(ComputerOpponentTest, NegativeBallNumberIsALaterBall) {
  SetBall(-1);
  Stand({IntToVar(25)});
  EXPECT_EQ(Aim(), IntToVar(35));
}

TEST_F(ComputerOpponentTest, ForceBoundariesOfTheSecondDraw) {
  // A later ball with no pin standing draws r1 and r2 only; the r2 of throws
  // 73, 139, 204 and 116 are 9, 10, 80 and 81.
  SetBall(IntToVar(1));
  Stand({});
  std::vector<var> forces;
  // Two draws per throw make r2 of throw n the draw number 2n. The four checked throws pin both
  // limits: 9 is soft, 10 and 80 are middle, 81 is hard.
  for (int i = 0; i < 204; ++i) {
    EXPECT_EQ(Aim(), IntToVar(-35));
    forces.push_back(Force());
  }
  EXPECT_EQ(forces[73 - 1], kForceSoft);
  EXPECT_EQ(forces[139 - 1], kForceMiddle);
  EXPECT_EQ(forces[204 - 1], kForceMiddle);
  EXPECT_EQ(forces[116 - 1], kForceHard);
}

TEST_F(ComputerOpponentTest, SharesTheDrawSequenceWithTheComputersBallChoice) {
  host::DefineGameObjects(*host);
  *host->Variable("bow_game_mode") = IntToVar(2);
  // Must run before the first Aim(), since the draw it takes shifts the ones that follow: r1 is
  // now 67 from 18467 instead of 41.
  Call("DLLinit_player_info");  // draws 41 for the computer's ball
  SetBall(0);
  EXPECT_EQ(Aim(), 0) << "r1 from 18467 is 67: Y stays";
  EXPECT_EQ(Aim(), IntToVar(14)) << "r1 from 26500 is 0, offset from 19169";
}

TEST_F(ComputerOpponentTest, EmptySlotsCountAsFallenAndANullBallIsLeftAlone) {
  ReloadPlugins();  // a table with no pins registered
  SetBall(IntToVar(1));
  // With a null ball the aim is still computed and returned, here -35 as for a table without
  // standing pins, and the force is still set.
  EXPECT_EQ(Call("DLLget_AI_startbowl", 0), IntToVar(-35));
  EXPECT_EQ(Force(), kForceMiddle);
}

// Uses the plain fixture, so that the slots start out empty.
class PinTableTest : public PluginTest {};

TEST_F(PinTableTest, SlotsOneToTenHoldTheRegisteredEntities) {
  void* first = host->DefineEntity("first");
  void* second = host->DefineEntity("second");
  EXPECT_EQ(Call("DLLget_bottle_ent", IntToVar(4)), 0) << "never set";
  EXPECT_EQ(Call("DLLset_bottle_ent", Arg(first), IntToVar(4)), 1);
  EXPECT_EQ(Call("DLLget_bottle_ent", IntToVar(4)), Arg(first));
  EXPECT_EQ(Call("DLLget_bottle_ent", IntToVar(4) + 1023), Arg(first)) << "integer part";
  Call("DLLset_bottle_ent", Arg(second), IntToVar(4));
  EXPECT_EQ(Call("DLLget_bottle_ent", IntToVar(4)), Arg(second)) << "replaced";
  Call("DLLset_bottle_ent", Arg(first), IntToVar(1));
  Call("DLLset_bottle_ent", Arg(first), IntToVar(10));
  EXPECT_EQ(Call("DLLget_bottle_ent", IntToVar(1)), Arg(first));
  EXPECT_EQ(Call("DLLget_bottle_ent", IntToVar(10)), Arg(first));
}

TEST_F(PinTableTest, IndexOutsideOneToTenTouchesNothing) {
  void* pin = host->DefineEntity("pin");
  for (int slot = 1; slot <= 10; ++slot) Call("DLLset_bottle_ent", Arg(pin), IntToVar(slot));
  // A second entity, so that a stray write into one of the ten slots would show in the last loop.
  void* stray = host->DefineEntity("stray");
  for (int index : {0, 11, -1, 1000, -1000000}) {
    // The setter returns 1 for a refused index too, so its result does not tell whether the pin
    // was stored; only the getter's 0 does.
    EXPECT_EQ(Call("DLLset_bottle_ent", Arg(stray), IntToVar(index)), 1);
    EXPECT_EQ(Call("DLLget_bottle_ent", IntToVar(index)), 0);
  }
  for (int slot = 1; slot <= 10; ++slot) {
    EXPECT_EQ(Call("DLLget_bottle_ent", IntToVar(slot)), Arg(pin)) << "slot " << slot;
  }
}

}  // namespace
