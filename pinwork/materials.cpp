#include "materials.h"

#include <cstdio>
#include <string>

#include "engine_binding.h"
#include "material_settings_file.h"
#include "safe_replace.h"
#include "whole_file.h"
#include "script_string.h"
#include "var.h"

namespace pinwork {
namespace {

namespace members = engine::material;

// The member of each key of kMaterialKeys, in the same order.
constexpr int kKeyMembers[kMaterialKeyCount] = {
    members::kAmbientBlue,   members::kAmbientRed,     members::kAmbientGreen,
    members::kDiffuseBlue,   members::kDiffuseRed,     members::kDiffuseGreen,
    members::kEmissiveBlue,  members::kEmissiveRed,    members::kEmissiveGreen,
    members::kSpecularBlue,  members::kSpecularRed,    members::kSpecularGreen,
    members::kScale2};  // "power" is SCALE2, not the engine's POWER

// Slots 0..n-1 hold the registered materials, every later slot is null.
void* sysMatTable[kSysMatSlots];

const char* ScriptName(void* material) {
  const char* name = engine::ObjectName(material);
  return name == nullptr ? "" : name;
}

// The object of that name when it is a MATERIAL, else null.
void* FindMaterial(const std::string& name) {
  return engine::FindObjectOfType(name.c_str(), engine::kTypeMaterial);
}

// An object passed in by the scripts counts as a material only when its
// own name looks up to it as a MATERIAL.
bool IsMaterial(void* object) {
  if (object == nullptr || engine::ObjectName(object) == nullptr) return false;
  return FindMaterial(engine::ObjectName(object)) == object;
}

void Register(void* material) {
  for (void*& slot : sysMatTable) {
    if (slot == material) return;
    if (slot == nullptr) {
      slot = material;
      return;
    }
  }
}

std::string SettingsText() {
  std::string text;
  for (void* material : sysMatTable) {
    if (material == nullptr) break;
    text += "[" + std::string(ScriptName(material)) + "]\r\n";
    for (int key = 0; key < kMaterialKeyCount; ++key) {
      int32_t value = engine::VarToInt(engine::VarAt(material, kKeyMembers[key]));
      text += std::string(kMaterialKeys[key]) + "=" + std::to_string(value) + ";\r\n";
    }
  }
  return text;
}

}  // namespace

engine::var SetSysMat(void* material) {
  if (IsMaterial(material)) Register(material);
  return engine::kNothing;
}

engine::var SaveSysMat(const engine::ScriptString* file) {
  if (file == nullptr || file->chars == nullptr) return engine::kNothing;
  // Lines end in CR LF, as the text-mode writer has always left them.
  common::ReplaceFileContentsSafely(engine::StringText(file), SettingsText());
  return engine::kNothing;
}

engine::var LoadSysMat(const engine::ScriptString* file) {
  if (file == nullptr || file->chars == nullptr) return engine::kNothing;
  std::string text;
  if (!common::ReadWholeFile(engine::StringText(file), &text, "r")) return engine::kNothing;
  void* current = nullptr;
  MaterialFileEvents events;
  events.section = [&](std::optional<std::string_view> name) {
    // A broken heading names no material: its values go nowhere.
    current = name ? FindMaterial(std::string(*name)) : nullptr;
    if (current != nullptr) Register(current);
  };
  events.value = [&](int key, int32_t value) {
    if (current != nullptr) engine::VarAt(current, kKeyMembers[key]) = engine::IntToVar(value);
  };
  ReadMaterialSettings(text, events);
  return engine::kNothing;
}

engine::var TestMat(void* material) {
  if (IsMaterial(material)) engine::VarAt(material, members::kScale2) = engine::IntToVar(255);
  return engine::kNothing;
}

engine::var SetMatEntity() {
  return engine::AddressResult(engine::FindTypedScriptObject("matWorld").address);
}

}  // namespace pinwork
