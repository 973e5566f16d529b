// The engine's particles: an effect creates particles and runs a plug-in
// initialiser on each, then every frame each live particle runs its
// FUNCTION with the frame's `time` set, and a particle whose LIFESPAN is 0
// or below ends. Plug-in functions are bound the DLL_HANDLE way: by name
// from the loaded plug-ins, called with the particle as their one argument.
#pragma once

#include <string>
#include <vector>

#include "engine_host.h"

namespace host {

// A script's declaration of a plug-in function under its own name: a
// FUNCTION object that, when run, calls the plug-in function with one
// argument (its first).
void* DefineDllFunction(EngineHost& host, const std::string& name);

class ParticleLoop {
 public:
  // Defines the engine variable `time` unless it is already there.
  explicit ParticleLoop(EngineHost& host);

  // The scripts' effect(initialiser, count): `count` new particles, each
  // run once through the plug-in function `initialiser`. Returns them.
  std::vector<void*> StartEffect(const std::string& initialiser, int count);
  // One frame of `frameTime` ticks (a var).
  void RunFrame(host::var frameTime);

  const std::vector<void*>& Live() const { return live_; }

 private:
  EngineHost& host_;
  std::vector<void*> live_;
};

}  // namespace host
