/*
 * Plays the engine's side of the plug-in interface: it owns script objects as blocks of 32-bit
 * words, loads plug-in libraries and answers their callbacks. The constructor fills the interface
 * records, and LoadPlugins hands them to each library's A5_DLLAPI, so callbacks can arrive from
 * that moment on. The callbacks receive no host pointer and reach the host through `current`,
 * which is why only one host may exist at a time. Lookups by plug-ins and by the host's own
 * accessors use the same name map and so see the same memory. Calls into the libraries go through
 * Bind, which caches addresses until a library is released.
 */
#include "engine_host.h"

#include <cstring>
#include <stdexcept>

namespace host {
namespace {

constexpr int kObjectWords = 256;  // room for every member the plug-ins use
constexpr int kMaxPlugins = 64;
constexpr char kWindowClass[] = "3dstudio_mainwin";

EngineHost* current = nullptr;

}  // namespace

EngineHost* EngineHost::Current() { return current; }

EngineHost::EngineHost() {
  // Throwing here leaves `current` with the first host, because the destructor does not run for an
  // object whose constructor failed.
  if (current != nullptr) throw std::logic_error("one engine host at a time");
  current = this;
  functions_.findObject = &FindObjectCallback;
  functions_.findEngineFunction = &FindEngineFunctionCallback;
  functions_.myAddress = &my_;
  functions_.youAddress = &you_;
  functions_.callFunction = &CallFunctionCallback;
  services_.dispatchService = &DispatchServiceCallback;
  interface_.version = engine::kInterfaceVersion;
  interface_.functions = &functions_;
  interface_.state = &state_;
  interface_.directx = &directx_;
  interface_.services = &services_;
  for (int i = 0; i < 4; ++i) {
    // These are ordinary script variables named _arg1 to _arg4, so a plug-in can also find them by
    // name. The kept pointers let CallFunctionCallback set them without a lookup.
    args_[i] = DefineVariable("_arg" + std::to_string(i + 1));
  }
  CreateWindowClass();
}

EngineHost::~EngineHost() {
  // The libraries go first, while the window, the objects and `current` still exist, since code
  // that runs as they unload may still call back. `current` is cleared last for the same reason.
  UnloadPlugins();
  DllClose();
  if (window_ != nullptr) DestroyWindow(window_);
  current = nullptr;
}

void EngineHost::CreateWindowClass() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = instance;
  wc.lpszClassName = kWindowClass;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  RegisterClassA(&wc);  // fails harmlessly when already registered
  // Created without WS_VISIBLE, so it stays hidden until ShowEngineWindow; plug-ins have a valid
  // handle either way. The 640 by 480 here is the outer size, borders included.
  window_ = CreateWindowExA(0, kWindowClass, "Engine", WS_OVERLAPPEDWINDOW,
                            0, 0, 640, 480, nullptr, nullptr, instance, nullptr);
  // Both records carry the same handle, because a plug-in may read it from either one.
  state_.mainWindow = window_;
  directx_.mainWindow = window_;
}

void EngineHost::ShowEngineWindow(int width, int height) {
  RECT rect{0, 0, width, height};
  // Grows the rectangle by border and caption so that the client area becomes width by height.
  // Left and top turn negative, hence the subtractions for the outer size below.
  AdjustWindowRect(&rect, WS_OVERLAPPEDWINDOW, FALSE);
  SetWindowPos(window_, HWND_TOP, 0, 0, rect.right - rect.left,
               rect.bottom - rect.top, SWP_SHOWWINDOW);
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
}


void EngineHost::SetDirect3D(void* direct3D, void* device) {
  directx_.direct3D = direct3D;
  directx_.device = device;
}

void EngineHost::SetSkinTexture(void* entity, engine::TextureRecord* record) {
  // Keyed by the entity's address. A null record stored here looks the same to a plug-in as an
  // entity with no entry: the service answers 0 for both.
  skins_[entity] = record;
}

void EngineHost::ClearLogs() {
  errors_.clear();
  messages_.clear();
}

// n counts from 1 to 4 and is not checked.
var EngineHost::Arg(int n) const { return *args_[n - 1]; }

// ---------------------------------------------------------------- objects

EngineHost::ScriptObject& EngineHost::Add(const std::string& name,
                                          engine::ObjectType type, int words) {
  auto object = std::make_unique<ScriptObject>();
  object->name = name;
  object->type = type;
  object->words = std::make_unique<int32_t[]>(words);  // zeroed
  // The object sits on the heap behind a unique_ptr, so this reference and the word block's
  // address stay good when objects_ grows. Plug-ins may hold such addresses for a long time.
  ScriptObject& added = *object;
  objects_.push_back(std::move(object));
  auto* head = reinterpret_cast<engine::LinkHead*>(added.words.get());
  if (name.empty()) {
    unnamed_.push_back(&added);
  } else {
    // A second definition under the same name takes over the name only; the earlier object stays
    // in objects_ and its address remains usable.
    byName_[name] = &added;
    // Points at the object's own copy of the name, not at the parameter, which may be gone after
    // the call.
    head->name = added.name.c_str();
  }
  return added;
}

engine::ScriptString* EngineHost::DefineString(const std::string& name,
                                               const std::string& text,
                                               int32_t length) {
  ScriptObject& object = Add(name, engine::kTypeString, 8);
  // At least one byte is allocated, so `chars` is not null even for length 0. The length field
  // still says 0, and the writers then leave the buffer alone.
  object.chars = std::make_unique<char[]>(length > 0 ? length : 1);  // zeroed
  auto* string = reinterpret_cast<engine::ScriptString*>(object.words.get());
  string->chars = object.chars.get();
  string->length = length;
  if (length > 0) {
    // Keeps the last byte for the terminator, which the zeroed buffer already supplies: length 5
    // stores "hello" as "hell".
    size_t n = std::min(text.size(), static_cast<size_t>(length - 1));
    std::memcpy(string->chars, text.data(), n);
  }
  return string;
}

var* EngineHost::DefineVariable(const std::string& name, var initial, int count) {
  if (count < 1) count = 1;
  ScriptObject& object =
      Add(name, count > 3 ? engine::kTypeArray : engine::kTypeSkill, 8 + count);
  object.data = object.words.get() + 8;
  var* values = static_cast<var*>(object.data);
  for (int i = 0; i < count; ++i) values[i] = initial;
  return values;
}

void* EngineHost::DefineObject(const std::string& name, engine::ObjectType type,
                               int words) {
  // Eight words is the least size, which leaves space for the link head that Add writes into.
  return Add(name, type, words < 8 ? 8 : words).words.get();
}

void* EngineHost::DefineText(const std::string& name) {
  return DefineObject(name, engine::kTypeText, kObjectWords);
}
void* EngineHost::DefineEntity(const std::string& name) {
  return DefineObject(name, engine::kTypeEntity, kObjectWords);
}
void* EngineHost::DefineMaterial(const std::string& name) {
  return DefineObject(name, engine::kTypeMaterial, kObjectWords);
}
void* EngineHost::DefineParticle(const std::string& name) {
  // Particles have no lookup type of their own; the engine hands them over
  // by address. A named one is still findable for tests.
  return DefineObject(name, engine::kTypeNone, kObjectWords);
}
// With an empty name the particle gets no entry in the name map, so the returned address is the
// way to reach it.
void* EngineHost::CreateParticle() { return DefineParticle(""); }
void* EngineHost::DefineBmap(const std::string& name) {
  return DefineObject(name, engine::kTypeBmap, kObjectWords);
}

void* EngineHost::DefineFunction(const std::string& name, ScriptCallable body) {
  ScriptObject& object = Add(name, engine::kTypeFunction, 8);
  // Taken before the push_back, so it is the index the body is about to get: 0 for the first
  // function. Word 3 carries it to CallFunctionCallback, which finds the body by it.
  object.function = static_cast<int>(callables_.size());
  object.words[3] = object.function;
  callables_.push_back(std::move(body));
  return object.words.get();
}

// Only the name goes. The object's memory stays, so addresses already handed out do not dangle,
// while new lookups by name miss.
void EngineHost::RemoveObject(const std::string& name) { byName_.erase(name); }

const EngineHost::ScriptObject* EngineHost::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

void* EngineHost::Object(const std::string& name) const {
  const ScriptObject* object = Find(name);
  if (object == nullptr) return nullptr;
  // Gives the first value for a variable and the start of the object for other kinds, the same
  // choice that FindTypedScriptObject makes on the plug-in side.
  return object->data != nullptr ? object->data : object->words.get();
}

var* EngineHost::Variable(const std::string& name) const {
  const ScriptObject* object = Find(name);
  // `data` is set for variables alone, so an object of another kind gives null here without a type
  // check.
  return object == nullptr ? nullptr : static_cast<var*>(object->data);
}

engine::ScriptString* EngineHost::String(const std::string& name) const {
  const ScriptObject* object = Find(name);
  if (object == nullptr || object->type != engine::kTypeString) return nullptr;
  return reinterpret_cast<engine::ScriptString*>(object->words.get());
}

std::string EngineHost::Text(const std::string& name) const {
  engine::ScriptString* string = String(name);
  if (string == nullptr || string->chars == nullptr) return "";
  // Bounded by the buffer size, so text that a plug-in left without a terminator is not read past
  // its end.
  return std::string(string->chars, strnlen(string->chars, string->length));
}

void EngineHost::SetText(const std::string& name, const std::string& text) {
  engine::ScriptString* string = String(name);
  if (string == nullptr || string->length < 1) return;
  size_t n = std::min(text.size(), static_cast<size_t>(string->length - 1));
  std::memcpy(string->chars, text.data(), n);
  // Unlike DefineString, this writes over older text, so the terminator has to be set explicitly
  // or the tail of a longer text would remain.
  string->chars[n] = '\0';
}

std::vector<void*> EngineHost::Entities() const {
  std::vector<void*> entities;
  for (const auto& object : objects_) {
    // The name must still lead to this very object. That leaves out entities that are unnamed,
    // removed, or replaced by a later definition of the same name.
    if (object->type == engine::kTypeEntity && Find(object->name) == object.get()) {
      entities.push_back(object->words.get());
    }
  }
  return entities;
}

// ---------------------------------------------------------------- plug-ins

int EngineHost::LoadPlugins(const std::string& folder) {
  WIN32_FIND_DATAA found;
  std::string pattern = folder.empty() ? "*.dll" : folder + "\\*.dll";
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  std::vector<std::string> files;
  // The names are collected before anything is loaded, and the search stops once kMaxPlugins files
  // are listed. Directories do not count toward that limit.
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      files.push_back(found.cFileName);
    }
  } while (FindNextFileA(search, &found) && files.size() < kMaxPlugins);
  FindClose(search);

  int kept = 0;
  for (const std::string& file : files) {
    std::string path = folder.empty() ? file : folder + "\\" + file;
    HMODULE module = LoadLibraryA(path.c_str());
    if (module == nullptr) continue;
    using Entry = int32_t(__cdecl*)(engine::EngineInterface*);
    auto entry = reinterpret_cast<Entry>(
        reinterpret_cast<void*>(GetProcAddress(module, "A5_DLLAPI")));
    // The entry is called right here, so a plug-in already has the interface pointers when its
    // version is judged. A library that answers more than 511 expects a newer interface and is
    // released again.
    if (entry == nullptr || entry(&interface_) > engine::kInterfaceVersion) {
      FreeLibrary(module);  // skipped without a message
      continue;
    }
    plugins_.push_back({file, module});
    ++kept;
  }
  return kept;
}

void EngineHost::UnloadPlugins() {
  // Cached addresses point into the libraries, so they are dropped before the libraries are freed.
  // This also forgets those of the opened library, which Bind simply looks up again.
  bound_.clear();
  for (const Plugin& plugin : plugins_) FreeLibrary(plugin.module);
  plugins_.clear();
}

bool EngineHost::DllOpen(const std::string& path) {
  // Closes the previous library even if the new one then fails to load. Emptying the cache here
  // also lets the new library take over names that were bound to a plug-in before.
  DllClose();
  opened_ = LoadLibraryA(path.c_str());
  return opened_ != nullptr;
}

void EngineHost::DllClose() {
  bound_.clear();
  if (opened_ != nullptr) FreeLibrary(opened_);
  opened_ = nullptr;
}

std::vector<std::string> EngineHost::LoadedPlugins() const {
  std::vector<std::string> files;
  for (const Plugin& plugin : plugins_) files.push_back(plugin.file);
  return files;
}

PluginFunction EngineHost::Bind(const std::string& name) {
  auto it = bound_.find(name);
  if (it != bound_.end()) return it->second;
  std::vector<HMODULE> order;
  // The library from DllOpen is searched before the plug-ins, and those follow in load order; the
  // first one that exports the name wins.
  if (opened_ != nullptr) order.push_back(opened_);
  for (const Plugin& plugin : plugins_) order.push_back(plugin.module);
  for (HMODULE module : order) {
    if (FARPROC address = GetProcAddress(module, name.c_str())) {
      auto function =
          reinterpret_cast<PluginFunction>(reinterpret_cast<void*>(address));
      bound_[name] = function;
      return function;
    }
  }
  // A miss is not cached, so a library loaded later can still supply the name.
  return nullptr;
}

int32_t EngineHost::Call(const std::string& name, int32_t a1, int32_t a2,
                         int32_t a3, int32_t a4) {
  PluginFunction function = Bind(name);
  // A name that no library exports gives 0, which the caller cannot tell from a function that
  // returned 0.
  return function == nullptr ? 0 : function(a1, a2, a3, a4);
}

void EngineHost::RunEventFunction(void* function, void* object) {
  if (function == nullptr) return;
  using Event = int32_t(__cdecl*)(void*);
  // `function` is a machine code address called directly with one argument. A FUNCTION object from
  // DefineFunction is a block of words and must not be passed here.
  reinterpret_cast<Event>(function)(object);
}

// ---------------------------------------------------------------- callbacks

engine::ObjectLookupResult* __cdecl EngineHost::FindObjectCallback(const char* name) {
  EngineHost* self = current;
  // One record serves every lookup and is cleared first, so a miss returns a non-null record with
  // null pointers and type kTypeNone. The caller has to copy what it needs before the next lookup.
  self->lookup_ = engine::ObjectLookupResult{};
  const ScriptObject* object = name ? self->Find(name) : nullptr;
  if (object == nullptr) {
    self->errors_.push_back(name ? name : "(null)");
    return &self->lookup_;
  }
  self->lookup_.object = object->words.get();
  self->lookup_.data = object->data;
  self->lookup_.type = object->type;
  return &self->lookup_;
}

// The stand-in engine offers no engine functions by name.
void* __cdecl EngineHost::FindEngineFunctionCallback(const char*) { return nullptr; }

var __cdecl EngineHost::CallFunctionCallback(void* function, int32_t a1,
                                             int32_t a2, int32_t a3, int32_t a4) {
  EngineHost* self = current;
  if (function == nullptr) return 0;
  // Reads back the index that DefineFunction stored; the range check turns away an object whose
  // word 3 names no body.
  int32_t index = engine::Word(function, 3);
  if (index < 0 || index >= static_cast<int32_t>(self->callables_.size())) return 0;
  var saved[4];
  const int32_t args[4] = {a1, a2, a3, a4};
  for (int i = 0; i < 4; ++i) {
    // The previous values are put back after the call, so a script function that calls another
    // through a plug-in finds its own _arg1 to _arg4 unchanged afterwards.
    saved[i] = *self->args_[i];
    *self->args_[i] = args[i];
  }
  var result = 0;
  // An exception must not travel through the plug-in's frames, so it ends here as a log entry. The
  // result stays 0 and the arguments are still restored.
  try {
    result = self->callables_[index](a1, a2, a3, a4);
  } catch (...) {
    self->errors_.push_back("script function threw");
  }
  for (int i = 0; i < 4; ++i) *self->args_[i] = saved[i];
  return result;
}

intptr_t __cdecl EngineHost::DispatchServiceCallback(int32_t service, intptr_t a1,
                                                     intptr_t, intptr_t) {
  EngineHost* self = current;
  switch (service) {
    case engine::kServiceSkinTexture: {
      auto it = self->skins_.find(reinterpret_cast<void*>(a1));
      return it == self->skins_.end() ? 0 : reinterpret_cast<intptr_t>(it->second);
    }
    case engine::kServiceNextEntity: {
      // The list is built afresh for each step, in order of definition. With entities A, B and C,
      // 0 gives A, A gives B, and C gives 0. An address no longer in the list also gives 0, so
      // removing the current entity ends the walk.
      std::vector<void*> entities = self->Entities();
      if (a1 == 0) {
        return entities.empty() ? 0 : reinterpret_cast<intptr_t>(entities[0]);
      }
      for (size_t i = 0; i + 1 < entities.size(); ++i) {
        if (entities[i] == reinterpret_cast<void*>(a1)) {
          return reinterpret_cast<intptr_t>(entities[i + 1]);
        }
      }
      return 0;
    }
    case engine::kServiceShowMessage:
      self->messages_.push_back(a1 ? reinterpret_cast<const char*>(a1) : "");
      return 0;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------- folders

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  size_t slash = folder.find_last_of("\\/");
  // The separator is left out, so "C:\demo\app.exe" gives "C:\demo" and PluginFolder can add its
  // own.
  return slash == std::string::npos ? "." : folder.substr(0, slash);
}

std::string PluginFolder() { return ProgramFolder() + "\\plugins"; }

}  // namespace host
