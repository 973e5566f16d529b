// The plug-in's kept copy of the engine interface and the by-name lookups.
// A5_DLLAPI fills it once, before any script function runs.
#pragma once

#include <cstdint>

#include "engine_interface.h"
#include "var.h"

namespace engine {

// The kept records (null before A5_DLLAPI).
EngineInterface* KeptInterface();
EngineStateBlock* KeptState();
DirectXRecord* KeptDirectX();

// data for variables (types 3 and 9), object for every other type, null
// for a name that no object bears.
void* FindScriptObject(const char* name);
// What FindScriptObject gives, together with the lookup's type code (0 for a
// name that no object bears), read before the next lookup refills it.
struct TypedObject {
  void* address;
  int32_t type;
};
TypedObject FindTypedScriptObject(const char* name);
// The FUNCTION object when the name is a script function, else null.
void* FindScriptFunction(const char* name);
void* FindEngineFunction(const char* name);
// Runs the named script function; 0 with nothing run for no such function.
var CallScriptFunction(const char* name, var a1 = var(), var a2 = var(),
                       var a3 = var(), var a4 = var());
// Runs one engine service; 0 when the engine gave no dispatcher.
intptr_t DispatchService(int32_t service, intptr_t a1 = 0, intptr_t a2 = 0,
                         intptr_t a3 = 0);
// Shows a text through the engine's message display.
void ShowMessage(const char* text);

// FindScriptObject of a variable, read as a var pointer.
inline var* FindVariable(const char* name) {
  return static_cast<var*>(FindScriptObject(name));
}

}  // namespace engine

extern "C" int32_t __cdecl A5_DLLAPI(engine::EngineInterface* engine);
