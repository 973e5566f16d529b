// A stand-in for the 3D engine: it owns the interface record and the script
// objects, loads the plug-ins of a folder, binds script functions by name and
// calls them with four 32-bit arguments, as the engine's scripts would.
// One host per process (the engine's callbacks carry no context).
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine_interface.h"
#include "host_numbers.h"
#include "script_objects.h"

namespace host {

// host::var and its conversions.
using ScriptCallable = std::function<var(int32_t, int32_t, int32_t, int32_t)>;
using PluginFunction = int32_t(__cdecl*)(int32_t, int32_t, int32_t, int32_t);

class EngineHost {
 public:
  EngineHost();
  ~EngineHost();
  EngineHost(const EngineHost&) = delete;
  EngineHost& operator=(const EngineHost&) = delete;

  static EngineHost* Current();

  // --- script objects (defined by the "scripts", owned by the host) ---
  // A STRING with a buffer of `length` bytes holding `text` (cut to fit).
  engine::ScriptString* DefineString(const std::string& name,
                                     const std::string& text = "",
                                     int32_t length = 256);
  // A variable of `count` values (1..3: SKILL, more: array); returns the
  // address of its first value, which is what the plug-ins see.
  var* DefineVariable(const std::string& name, var initial = 0, int count = 1);
  void* DefineText(const std::string& name);
  void* DefineEntity(const std::string& name);
  void* DefineMaterial(const std::string& name);
  void* DefineParticle(const std::string& name);
  void* DefineBmap(const std::string& name);
  void* DefineFunction(const std::string& name, ScriptCallable body);
  // Any other kind: a zeroed object of `words` words under `type`.
  void* DefineObject(const std::string& name, engine::ObjectType type,
                     int words = 64);
  // A particle the engine creates on its own (no script name).
  void* CreateParticle();
  void RemoveObject(const std::string& name);

  // The object's address as the plug-ins see it (data for variables).
  void* Object(const std::string& name) const;
  var* Variable(const std::string& name) const;
  engine::ScriptString* String(const std::string& name) const;
  std::string Text(const std::string& name) const;  // a STRING's text
  void SetText(const std::string& name, const std::string& text);
  std::vector<void*> Entities() const;  // in definition order


  // --- plug-ins ---
  // Loads every *.dll of `folder` (at most 64), calls A5_DLLAPI once and
  // keeps those answering 511 or less. Returns the number kept.
  int LoadPlugins(const std::string& folder);
  void UnloadPlugins();
  // The script function dll_open: a library searched before the plug-ins.
  bool DllOpen(const std::string& path);
  void DllClose();
  std::vector<std::string> LoadedPlugins() const;  // file names, load order

  // Binds `name` at its first call and calls it; 0 for a name found nowhere.
  int32_t Call(const std::string& name, int32_t a1 = 0, int32_t a2 = 0,
               int32_t a3 = 0, int32_t a4 = 0);
  PluginFunction Bind(const std::string& name);
  // A function the engine runs for an entity or particle (one argument).
  void RunEventFunction(void* function, void* object);

  // --- services and records ---
  engine::EngineInterface* Interface() { return &interface_; }
  engine::DirectXRecord* DirectX() { return &directx_; }
  HWND Window() const { return window_; }
  void ShowEngineWindow(int width, int height);
  void SetDirect3D(void* direct3D, void* device);
  void SetSkinTexture(void* entity, engine::TextureRecord* record);
  // What the engine's error display showed (unknown names) and what the
  // ShowMessage service showed, oldest first.
  const std::vector<std::string>& Errors() const { return errors_; }
  const std::vector<std::string>& Messages() const { return messages_; }
  void ClearLogs();

  // The engine variables _arg1.._arg4.
  var Arg(int n) const;

  // Callbacks handed to the plug-ins through the interface record.
  static engine::ObjectLookupResult* __cdecl FindObjectCallback(const char* name);
  static void* __cdecl FindEngineFunctionCallback(const char* name);
  static var __cdecl CallFunctionCallback(void* function, int32_t a1,
                                          int32_t a2, int32_t a3, int32_t a4);
  static intptr_t __cdecl DispatchServiceCallback(int32_t service, intptr_t a1,
                                                  intptr_t a2, intptr_t a3);

 private:
  struct ScriptObject {
    std::string name;
    engine::ObjectType type;
    std::unique_ptr<int32_t[]> words;
    std::unique_ptr<char[]> chars;  // a STRING's buffer
    void* data = nullptr;           // first value of a variable
    int function = -1;              // index into callables_
  };
  struct Plugin {
    std::string file;
    HMODULE module;
  };

  ScriptObject& Add(const std::string& name, engine::ObjectType type, int words);
  const ScriptObject* Find(const std::string& name) const;
  void CreateWindowClass();

  engine::EngineInterface interface_{};
  engine::EngineFunctionTable functions_{};
  engine::EngineStateBlock state_{};
  engine::DirectXRecord directx_{};
  engine::EngineServiceRecord services_{};
  engine::ObjectLookupResult lookup_{};
  var my_ = 0;
  var you_ = 0;
  var* args_[4] = {};

  std::vector<std::unique_ptr<ScriptObject>> objects_;
  std::map<std::string, ScriptObject*> byName_;
  std::vector<ScriptObject*> unnamed_;
  std::vector<ScriptCallable> callables_;
  std::map<void*, engine::TextureRecord*> skins_;

  std::vector<Plugin> plugins_;
  HMODULE opened_ = nullptr;
  std::map<std::string, PluginFunction> bound_;

  HWND window_ = nullptr;
  std::vector<std::string> errors_;
  std::vector<std::string> messages_;
};

// The folder holding the running program, without a trailing backslash.
std::string ProgramFolder();
// The folder the build puts the plug-ins into (ProgramFolder()\plugins).
std::string PluginFolder();

}  // namespace host
