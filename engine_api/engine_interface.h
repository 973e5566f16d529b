// The engine's plug-in interface: the records the engine hands to A5_DLLAPI,
// laid out word by word (every word is 32 bits on the engine's platform).
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Type codes the engine writes into ObjectLookupResult::type.
enum ObjectType : int32_t {
  kTypeNone = 0,
  kTypeEntity = 1,
  kTypeArray = 3,  // variable array of more than three values
  kTypeText = 4,
  kTypeString = 5,
  kTypeFunction = 6,
  kTypeFont = 7,
  kTypeBmap = 8,
  kTypeSkill = 9,  // variable of one to three values
  kTypeSound = 10,
  kTypePanel = 11,
  kTypeDatabase = 13,
  kTypeDataview = 14,
  kTypeNumber = 16,
  kTypeFlags = 17,
  kTypeView = 18,
  kTypeMaterial = 19,
};

// The engine's one answer record of findObject; every lookup refills it.
struct ObjectLookupResult {
  void* object;  // word 0
  void* data;    // word 1: first value of a variable
  int32_t type;  // word 2
};

using FindObjectFn = ObjectLookupResult*(__cdecl*)(const char* name);
using FindEngineFunctionFn = void*(__cdecl*)(const char* name);
// Runs a script function with _arg1.._arg4 set; a null function gives 0.
// Numbers cross this interface as the var's 32-bit word.
using CallFunctionFn = int32_t(__cdecl*)(void* function, int32_t a1, int32_t a2,
                                     int32_t a3, int32_t a4);
// One engine service: a number and three arguments.
using DispatchServiceFn = intptr_t(__cdecl*)(int32_t service, intptr_t a1,
                                             intptr_t a2, intptr_t a3);

struct EngineFunctionTable {
  FindObjectFn findObject;                  // word 0
  FindEngineFunctionFn findEngineFunction;  // word 1
  int32_t* myAddress;                       // word 2: var
  int32_t* youAddress;                      // word 3: var
  CallFunctionFn callFunction;              // word 4
};

struct EngineStateBlock {
  uint32_t reserved[8];  // words 0..7: engine state the plug-ins never read
  void* mainWindow;      // word 8 (HWND)
  uint32_t more[23];
};

struct DirectXRecord {
  uint32_t reserved[10];  // words 0..9
  void* direct3D;         // word 10
  void* device;           // word 11
  void* mainWindow;       // word 12 (HWND)
  uint32_t more[19];
};

enum EngineService : int32_t {
  kServiceSkinTexture = 0,  // (entity, skin) -> TextureRecord* or null
  kServiceNextEntity = 1,   // (entity or null) -> next entity, null at the end
  kServiceShowMessage = 2,  // (text)
  kServiceFrameValues = 3,
};

struct EngineServiceRecord {
  uint32_t reserved[2];               // words 0, 1
  DispatchServiceFn dispatchService;  // word 2
  uint32_t more[5];
};

struct EngineInterface {
  int32_t version;                 // word 0: 511
  EngineFunctionTable* functions;  // word 1
  EngineStateBlock* state;         // word 2
  DirectXRecord* directx;          // word 3
  EngineServiceRecord* services;   // word 4
};

constexpr int32_t kInterfaceVersion = 511;

static_assert(sizeof(void*) == 4, "the engine's interface is 32-bit");
static_assert(sizeof(EngineInterface) == 5 * 4, "five words");
static_assert(offsetof(EngineStateBlock, mainWindow) == 8 * 4, "word 8");
static_assert(offsetof(DirectXRecord, direct3D) == 10 * 4, "word 10");
static_assert(offsetof(DirectXRecord, mainWindow) == 12 * 4, "word 12");
static_assert(offsetof(EngineServiceRecord, dispatchService) == 2 * 4,
              "word 2");
static_assert(offsetof(EngineFunctionTable, callFunction) == 4 * 4, "word 4");

}  // namespace engine
