// The explosion effect as the engine runs it: an effect starts particles
// through DLLEffect_Explo, and every frame each particle runs the fade that
// the scripts declared as "DLLPart_Alphafade".
#include <algorithm>

#include "game_objects.h"
#include "host_particles.h"
#include "plugin_fixture.h"
#include "script_objects.h"

namespace {

using namespace testing_support;
using host::FloatToVar;
using engine::Word;
namespace particle = engine::particle;

constexpr uint32_t kExplosionFlags = 0x200000 | 0x8000 | 0x800 | 0x100;

class ParticleEffectsTest : public PluginTest {
 protected:
  // The base SetUp has to come first, because the loop is built on the host it prepares.
  void SetUp() override {
    PluginTest::SetUp();
    loop = std::make_unique<host::ParticleLoop>(*host);
  }
  void DeclareFade() { fade = host::DefineDllFunction(*host, "DLLPart_Alphafade"); }
  void* StartOne() { return loop->StartEffect("DLLEffect_Explo", 1).front(); }
  // Counts the host's error entries that equal the name. A lookup that succeeds adds no entry, so
  // the result is the number of failed lookups.
  int Lookups(const std::string& name) const {
    return static_cast<int>(std::count(host->Errors().begin(), host->Errors().end(), name));
  }

  std::unique_ptr<host::ParticleLoop> loop;
  void* fade = nullptr;
};

TEST_F(ParticleEffectsTest, FirstParticlesTakeTheGeneratorsFirstDraws) {
  DeclareFade();
  std::vector<void*> started = loop->StartEffect("DLLEffect_Explo", 2);
  // Draws 41, 18467, 6334 and 26500, then 19169, 15724, 11478 and 29358.
  struct Expected {
    // Velocities match draw * 10 / 32767 - 5 in var units of 1/1024, with the fraction dropped:
    // draw 41 gives -4.9875, times 1024 is -5107. Alpha matches 50 + draw * 50 / 32767: draw 26500
    // gives 90.437, stored as 92607.
    var velX, velY, velZ, alpha;
  } expected[] = {{-5107, 651, -3140, 92607}, {870, -206, -1533, 97073}};
  for (size_t i = 0; i < started.size(); ++i) {
    SCOPED_TRACE(i);
    void* p = started[i];
    EXPECT_EQ(Word(p, particle::kVelX), expected[i].velX);
    EXPECT_EQ(Word(p, particle::kVelY), expected[i].velY);
    EXPECT_EQ(Word(p, particle::kVelZ), expected[i].velZ);
    EXPECT_EQ(Word(p, particle::kAlpha), expected[i].alpha);
    EXPECT_EQ(Word(p, particle::kRed), 0);
    EXPECT_EQ(Word(p, particle::kGreen), 0);
    EXPECT_EQ(Word(p, particle::kBlue), IntToVar(255));
    EXPECT_EQ(static_cast<uint32_t>(Word(p, particle::kFlags)), kExplosionFlags);
    EXPECT_EQ(reinterpret_cast<void*>(Word(p, particle::kFunction)), fade);
  }
}

// The plugin has one random sequence for balls and particles. With one draw already gone, 18467
// moves from Y to X, so the 651 seen as velY in the previous test is velX here.
TEST_F(ParticleEffectsTest, DrawsContinueTheSequenceOfTheComputersBall) {
  DeclareFade();
  GameObjects game(*host);
  game.StartGame(2, "Anna", "Ben");  // the computer's ball takes draw 41
  void* p = StartOne();              // 18467, 6334, 26500, then 19169
  EXPECT_EQ(Word(p, particle::kVelX), 651);
  EXPECT_EQ(Word(p, particle::kVelY), -3140);
  EXPECT_EQ(Word(p, particle::kVelZ), 3161);
  EXPECT_EQ(Word(p, particle::kAlpha), 81152);
}

TEST_F(ParticleEffectsTest, KeepsOtherFlagsAndOverwritesColour) {
  DeclareFade();
  void* p = host->CreateParticle();
  // These two bits lie outside kExplosionFlags, so they survive only if the effect ORs its flags
  // in rather than assigning them.
  Word(p, particle::kFlags) = 0x40000001;
  Word(p, particle::kRed) = IntToVar(200);
  Word(p, particle::kGreen) = IntToVar(100);
  host->RunEventFunction(reinterpret_cast<void*>(host->Bind("DLLEffect_Explo")), p);
  EXPECT_EQ(static_cast<uint32_t>(Word(p, particle::kFlags)), 0x40000001u | kExplosionFlags);
  EXPECT_EQ(Word(p, particle::kRed), 0);
  EXPECT_EQ(Word(p, particle::kGreen), 0);
}

TEST_F(ParticleEffectsTest, NullParticleChangesNothingAndDrawsNothing) {
  DeclareFade();
  EXPECT_EQ(Call("DLLEffect_Explo", 0), 0);
  EXPECT_EQ(Call("DLLPart_Alphafade", 0), 0);
  EXPECT_EQ(Word(StartOne(), particle::kVelX), -5107) << "the first draw is still unused";
}

TEST_F(ParticleEffectsTest, FadeEndsTheParticleWhenAlphaReachesZero) {
  DeclareFade();
  void* p = StartOne();
  // The fade takes 4 from alpha per unit of time. Twelve frames of 1 take 48 and leave 2; the
  // thirteenth goes below zero, which sets the lifespan to 0 and so ends the particle.
  Word(p, particle::kAlpha) = IntToVar(50);
  const var lifespan = Word(p, particle::kLifespan);
  for (int frame = 1; frame <= 12; ++frame) loop->RunFrame(IntToVar(1));
  EXPECT_EQ(Word(p, particle::kAlpha), IntToVar(2));
  EXPECT_EQ(Word(p, particle::kLifespan), lifespan);
  ASSERT_EQ(loop->Live().size(), 1u);

  loop->RunFrame(IntToVar(1));
  EXPECT_EQ(Word(p, particle::kAlpha), IntToVar(-2)) << "alpha keeps its negative value";
  EXPECT_EQ(Word(p, particle::kLifespan), 0);
  EXPECT_TRUE(loop->Live().empty()) << "the engine ended the particle";
}

TEST_F(ParticleEffectsTest, FadeFollowsTheFrameTime) {
  DeclareFade();
  void* p = StartOne();
  Word(p, particle::kAlpha) = IntToVar(60);
  // Fractional frame times scale the same rate of 4: 60 - 2 - 9 = 49.
  loop->RunFrame(FloatToVar(0.5));   // 2.0 off
  loop->RunFrame(FloatToVar(2.25));  // 9.0 off
  EXPECT_EQ(Word(p, particle::kAlpha), IntToVar(49));
  loop->RunFrame(0);
  EXPECT_EQ(Word(p, particle::kAlpha), IntToVar(49)) << "a frame of no time fades nothing";
}

TEST_F(ParticleEffectsTest, MissingFadeFunctionIsLookedUpAgainForEachParticle) {
  // The fade is deliberately undeclared here, so both starts fail to find it and store a null
  // function, but the particles are still created.
  void* first = StartOne();
  void* second = StartOne();
  EXPECT_EQ(Word(first, particle::kFunction), 0);
  EXPECT_EQ(Word(second, particle::kFunction), 0);
  EXPECT_EQ(Lookups("DLLPart_Alphafade"), 2);
  const var alpha = Word(first, particle::kAlpha);
  loop->RunFrame(IntToVar(1));
  EXPECT_EQ(Word(first, particle::kAlpha), alpha) << "a particle without a function is not faded";

  DeclareFade();
  void* third = StartOne();
  EXPECT_EQ(reinterpret_cast<void*>(Word(third, particle::kFunction)), fade);
  StartOne();
  EXPECT_EQ(Lookups("DLLPart_Alphafade"), 2) << "a found function is kept";
}

TEST_F(ParticleEffectsTest, FadeWaitsUntilAnEffectHasFoundTime) {
  host->RemoveObject("time");
  DeclareFade();
  void* p = host->CreateParticle();
  // This particle is made by hand and never passes through the effect, so its alpha changes only
  // by the direct fade calls below.
  Word(p, particle::kAlpha) = IntToVar(50);
  EXPECT_EQ(Call("DLLPart_Alphafade", Arg(p)), 0);
  EXPECT_EQ(Word(p, particle::kAlpha), IntToVar(50)) << "no effect has looked time up yet";

  StartOne();  // "time" is still unknown: not found, looked up again later
  EXPECT_EQ(Lookups("time"), 1);
  Call("DLLPart_Alphafade", Arg(p));
  EXPECT_EQ(Word(p, particle::kAlpha), IntToVar(50));

  *host->DefineVariable("time") = IntToVar(2);
  // This start finds "time", after which the fade works for p as well, although p was not started
  // by the effect: 50 - 2 * 4 = 42.
  StartOne();
  Call("DLLPart_Alphafade", Arg(p));
  EXPECT_EQ(Word(p, particle::kAlpha), IntToVar(42));
  StartOne();
  EXPECT_EQ(Lookups("time"), 1) << "the address of time is kept";
}

}  // namespace
