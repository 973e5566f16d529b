// A stand-in plug-in: answers the engine's entry with PROBE_ANSWER (or has
// no entry at all) and lets tests reach the binding layer it links.
#include "engine_binding.h"
#include "script_function.h"
#include "script_arguments.h"

#ifndef PROBE_ANSWER
#define PROBE_ANSWER 511
#endif

namespace {
const char* Name(engine::var string) { return engine::TextArgument(string); }
}  // namespace

// Exported as A5_DLLAPI (except by the stand-in without an entry): keeps
// the interface through the layer's own entry and answers a chosen value.
extern "C" int32_t __cdecl ProbeEntry(engine::EngineInterface* record) {
  A5_DLLAPI(record);
  return PROBE_ANSWER;
}

// Tells which stand-in answered: its entry's answer.
SCRIPT_FUNCTION(ProbeWhich, engine::kNothing) { return engine::UnscaledResult(PROBE_ANSWER) + arg1; }
SCRIPT_FUNCTION(ProbeFindObject, engine::kNothing) {
  return engine::AddressResult(engine::FindTypedScriptObject(Name(arg1)).address);
}
SCRIPT_FUNCTION(ProbeFindFunction, engine::kNothing) {
  return engine::AddressResult(engine::FindScriptFunction(Name(arg1)));
}
SCRIPT_FUNCTION(ProbeCall, engine::kNothing) {
  return engine::CallScriptFunction(Name(arg1), arg2, arg3, arg4, engine::var::FromBits(7));
}
