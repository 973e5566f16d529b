// The plug-in's kept copy of the engine interface and the by-name lookups.
// A5_DLLAPI fills it once, before any script function runs.
#pragma once

#include <cstdint>

#include "engine_interface.h"
#include "var.h"

namespace engine {

// The kept records (null before A5_DLLAPI).
EngineStateBlock* KeptState();
DirectXRecord* KeptDirectX();

// The object of that name with the lookup's type code (kTypeNone and null
// for a name that no object bears). A variable's address is its first value
// (types 3 and 9), any other object's its own. Read before the next lookup
// refills the engine's record.
struct TypedObject {
  void* address;
  int32_t type;
};
TypedObject FindTypedScriptObject(const char* name);

// The object of that name when the lookup says it is of `type`, else null:
// nothing is read or written through an object of another kind.
void* FindObjectOfType(const char* name, ObjectType type);

// The values of a variable (one to three: SKILL, more: array), else null.
var* FindVariable(const char* name);

// The FUNCTION object when the name is a script function, else null.
inline void* FindScriptFunction(const char* name) {
  return FindObjectOfType(name, kTypeFunction);
}
// Runs the named script function; 0 with nothing run for no such function.
var CallScriptFunction(const char* name, var a1 = var(), var a2 = var(),
                       var a3 = var(), var a4 = var());
// Runs one engine service; 0 when the engine gave no dispatcher.
intptr_t DispatchService(int32_t service, intptr_t a1 = 0, intptr_t a2 = 0,
                         intptr_t a3 = 0);
// Shows a text through the engine's message display.
void ShowMessage(const char* text);

}  // namespace engine

extern "C" int32_t __cdecl A5_DLLAPI(engine::EngineInterface* engine);
