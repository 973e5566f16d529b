#include "particle_effects.h"

#include "engine_binding.h"
#include "random_draw.h"
#include "script_objects.h"
#include "var.h"

namespace pinwork {
namespace {

using engine::IntToVar;
using engine::var;
using engine::VarAt;
using engine::Word;
namespace particle = engine::particle;

// Found by the first particle that finds them, kept for the plug-in's life.
const var* fadeTime = nullptr;
void* fadeFunction = nullptr;

constexpr float kDrawScale = 1.0f / 32767.0f;  // a draw of 0..32767 to 0..1
constexpr uint32_t kExplosionFlags =
    particle::kBright | particle::kFlare | particle::kMove | particle::kStreak;

// One draw spread over [offset, offset + span], as a raw var. Single
// precision makes the top draw reach the top of the range exactly.
var DrawVar(float span, float offset) {
  float unit = static_cast<float>(RandomDraw()) * span;
  unit = unit * kDrawScale;
  unit = unit + offset;
  float raw = unit * 1024.0f;
  return var::FromBits(static_cast<int32_t>(raw));
}

}  // namespace

engine::var StartExplosionParticle(void* p) {
  if (p == nullptr) return engine::kNothing;
  if (fadeTime == nullptr) fadeTime = engine::FindVariable("time");
  if (fadeFunction == nullptr) fadeFunction = engine::FindScriptFunction("DLLPart_Alphafade");

  Word(p, particle::kFlags) =
      static_cast<int32_t>(static_cast<uint32_t>(Word(p, particle::kFlags)) | kExplosionFlags);
  VarAt(p, particle::kVelX) = DrawVar(10.0f, -5.0f);
  VarAt(p, particle::kVelY) = DrawVar(10.0f, -5.0f);
  VarAt(p, particle::kVelZ) = DrawVar(10.0f, -5.0f);
  VarAt(p, particle::kRed) = var();
  VarAt(p, particle::kGreen) = var();
  VarAt(p, particle::kBlue) = IntToVar(255);
  VarAt(p, particle::kAlpha) = DrawVar(50.0f, 50.0f);
  Word(p, particle::kFunction) = static_cast<int32_t>(reinterpret_cast<intptr_t>(fadeFunction));
  return engine::kNothing;
}

engine::var FadeParticle(void* p) {
  if (fadeTime == nullptr || p == nullptr) return engine::kNothing;
  // Raw var arithmetic, wrapping like the machine's instead of overflowing.
  const var fade = var::FromBits(static_cast<int32_t>(static_cast<uint32_t>(fadeTime->bits()) * 4u));
  const var alpha = VarAt(p, particle::kAlpha) - fade;
  VarAt(p, particle::kAlpha) = alpha;
  if (alpha <= var()) VarAt(p, particle::kLifespan) = var();
  return engine::kNothing;
}

}  // namespace pinwork
