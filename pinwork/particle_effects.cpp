#include "particle_effects.h"

#include "engine_binding.h"
#include "random_draw.h"
#include "script_objects.h"
#include "var.h"

namespace pinwork {
namespace {

using engine::IntToVar;
using engine::var;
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
  return static_cast<var>(raw);
}

}  // namespace

int32_t StartExplosionParticle(void* p) {
  if (p == nullptr) return 0;
  if (fadeTime == nullptr) fadeTime = engine::FindVariable("time");
  if (fadeFunction == nullptr) fadeFunction = engine::FindScriptFunction("DLLPart_Alphafade");

  Word(p, particle::kFlags) =
      static_cast<int32_t>(static_cast<uint32_t>(Word(p, particle::kFlags)) | kExplosionFlags);
  Word(p, particle::kVelX) = DrawVar(10.0f, -5.0f);
  Word(p, particle::kVelY) = DrawVar(10.0f, -5.0f);
  Word(p, particle::kVelZ) = DrawVar(10.0f, -5.0f);
  Word(p, particle::kRed) = 0;
  Word(p, particle::kGreen) = 0;
  Word(p, particle::kBlue) = IntToVar(255);
  Word(p, particle::kAlpha) = DrawVar(50.0f, 50.0f);
  Word(p, particle::kFunction) = static_cast<int32_t>(reinterpret_cast<intptr_t>(fadeFunction));
  return 0;
}

int32_t FadeParticle(void* p) {
  if (fadeTime == nullptr || p == nullptr) return 0;
  // Raw var arithmetic, wrapping like the machine's instead of overflowing.
  uint32_t fade = static_cast<uint32_t>(*fadeTime) * 4u;
  var alpha = static_cast<var>(static_cast<uint32_t>(Word(p, particle::kAlpha)) - fade);
  Word(p, particle::kAlpha) = alpha;
  if (alpha <= 0) Word(p, particle::kLifespan) = 0;
  return 0;
}

}  // namespace pinwork
