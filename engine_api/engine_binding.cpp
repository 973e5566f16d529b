/*
 * Keeps the records that the engine passes to A5_DLLAPI and puts checked lookups and calls on top
 * of them. Named access runs through Lookup and FindTypedScriptObject, which pairs an address with
 * its type code; the narrower finders then turn a wrong type into null. Until A5_DLLAPI has filled
 * `kept`, lookups find nothing and calls give 0.
 */
#include "engine_binding.h"

namespace engine {
namespace {

// Written once by A5_DLLAPI; the engine owns everything these point to.
struct KeptEngine {
  EngineFunctionTable* functions = nullptr;
  EngineStateBlock* state = nullptr;
  DirectXRecord* directx = nullptr;
  EngineServiceRecord* services = nullptr;
  FindObjectFn findObject = nullptr;
  CallFunctionFn callFunction = nullptr;
  DispatchServiceFn dispatchService = nullptr;
};

KeptEngine kept;

ObjectLookupResult* Lookup(const char* name) {
  if (kept.findObject == nullptr || name == nullptr) return nullptr;
  return kept.findObject(name);
}

// For these two types the useful address is the record's `data`, the first value, not `object`.
bool IsVariable(int32_t type) { return type == kTypeArray || type == kTypeSkill; }

}  // namespace

EngineStateBlock* KeptState() { return kept.state; }
DirectXRecord* KeptDirectX() { return kept.directx; }

TypedObject FindTypedScriptObject(const char* name) {
  const ObjectLookupResult* found = Lookup(name);
  // Covers a missing callback and a null name as well as a null answer from the engine.
  if (found == nullptr) return {nullptr, kTypeNone};
  // The engine refills this record at the next lookup: read it now.
  const int32_t type = found->type;
  return {IsVariable(type) ? found->data : found->object, type};
}

void* FindObjectOfType(const char* name, ObjectType type) {
  const TypedObject found = FindTypedScriptObject(name);
  return found.type == type ? found.address : nullptr;
}

var* FindVariable(const char* name) {
  const TypedObject found = FindTypedScriptObject(name);
  return IsVariable(found.type) ? static_cast<var*>(found.address) : nullptr;
}

var CallScriptFunction(const char* name, var a1, var a2, var a3, var a4) {
  void* function = FindScriptFunction(name);
  if (function == nullptr || kept.callFunction == nullptr) return var();
  // Arguments and result cross as raw words: 1.5 travels as 1536 and comes back through FromBits
  // without being scaled again.
  return var::FromBits(kept.callFunction(function, a1.bits(), a2.bits(), a3.bits(), a4.bits()));
}

intptr_t DispatchService(int32_t service, intptr_t a1, intptr_t a2,
                         intptr_t a3) {
  if (kept.dispatchService == nullptr) return 0;
  return kept.dispatchService(service, a1, a2, a3);
}

void ShowMessage(const char* text) {
  DispatchService(kServiceShowMessage, reinterpret_cast<intptr_t>(text));
}

}  // namespace engine

extern "C" int32_t __cdecl A5_DLLAPI(engine::EngineInterface* record) {
  using namespace engine;
  // Clearing first means a second call with a null or partly filled record leaves no pointers from
  // the earlier one.
  kept = KeptEngine{};
  if (record != nullptr) {
    kept.state = record->state;
    kept.directx = record->directx;
    kept.functions = record->functions;
    kept.services = record->services;
  }
  if (kept.functions != nullptr) {
    kept.findObject = kept.functions->findObject;
    kept.callFunction = kept.functions->callFunction;
  }
  if (kept.services != nullptr) {
    kept.dispatchService = kept.services->dispatchService;
  }
  // The version is returned even for a null record; record->version is not consulted.
  return kInterfaceVersion;
}
