/*
 * Plays the engine's part in running particle effects from plug-ins. StartEffect creates particles
 * and runs an initialiser on them; RunFrame then calls the function found in each live particle's
 * record and drops those whose lifespan has run out.
 */
#include "host_particles.h"

#include <algorithm>

#include "host_numbers.h"

namespace host {
namespace {

// A new particle lives this long unless its function ends it sooner.
constexpr host::var kStartLifespan = host::IntToVar(100);

}  // namespace

void* DefineDllFunction(EngineHost& host, const std::string& name) {
  EngineHost* engine = &host;
  return host.DefineFunction(name, [engine, name](int32_t a1, int32_t, int32_t, int32_t) {
    // Binding waits until the call, so the name can be defined before its plug-in is loaded.
    PluginFunction function = engine->Bind(name);
    engine->RunEventFunction(reinterpret_cast<void*>(function), reinterpret_cast<void*>(a1));
    return 0;
  });
}

ParticleLoop::ParticleLoop(EngineHost& host) : host_(host) {
  if (host_.Variable("time") == nullptr) host_.DefineVariable("time");
}

std::vector<void*> ParticleLoop::StartEffect(const std::string& initialiser, int count) {
  void* function = reinterpret_cast<void*>(host_.Bind(initialiser));
  std::vector<void*> started;
  for (int i = 0; i < count; ++i) {
    void* particle = host_.CreateParticle();
    // Set before the initialiser runs, so that the initialiser can override it.
    engine::Word(particle, engine::particle::kLifespan) = kStartLifespan;
    host_.RunEventFunction(function, particle);
    started.push_back(particle);
    live_.push_back(particle);
  }
  return started;
}

void ParticleLoop::RunFrame(host::var frameTime) {
  if (host::var* time = host_.Variable("time")) *time = frameTime;
  for (void* particle : live_) {
    // Read anew each frame, so a particle can change its function; with none it is skipped but
    // stays live.
    auto* function = reinterpret_cast<void*>(engine::Word(particle, engine::particle::kFunction));
    if (function != nullptr) {
      EngineHost::CallFunctionCallback(function, reinterpret_cast<int32_t>(particle), 0, 0, 0);
    }
  }
  live_.erase(std::remove_if(live_.begin(), live_.end(),
                             [](void* particle) {
                               // A lifespan word of 1 stays and 0 goes, in the same frame. This
                               // forgets the pointer without freeing the particle.
                               return engine::Word(particle, engine::particle::kLifespan) <= 0;
                             }),
              live_.end());
}

}  // namespace host
