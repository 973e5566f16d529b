// Word layouts of the engine-owned script objects that the plug-ins read
// and write in place. Every object starts with the engine's three-word link
// head, whose word 2 is the object's script name.
#pragma once

#include <cstdint>

#include "engine_interface.h"
#include "var.h"

namespace engine {

struct LinkHead {
  int32_t index;     // word 0
  void* next;        // word 1
  const char* name;  // word 2: the script name
};

struct ScriptString {
  LinkHead head;   // words 0..2
  char* chars;     // word 3: the text
  int32_t length;  // word 4: buffer size including the terminating zero
};
static_assert(sizeof(ScriptString) == 5 * 4, "STRING words 0..4");

// Reads or writes word `index` of an engine object.
inline int32_t& Word(void* object, int index) {
  return static_cast<int32_t*>(object)[index];
}

// Word `index` of an engine object where the engine keeps a var.
inline var& VarAt(void* object, int index) { return static_cast<var*>(object)[index]; }

inline const char* ObjectName(void* object) {
  return static_cast<LinkHead*>(object)->name;
}

namespace text {  // TEXT
constexpr int kLayer = 4;
constexpr int kPosX = 5;
constexpr int kPosY = 6;
constexpr int kFlags = 7;
constexpr uint32_t kVisible = 0x4000;
}  // namespace text

namespace entity {  // ENTITY; all members are var
constexpr int kX = 4;
constexpr int kY = 5;
constexpr int kZ = 6;
constexpr int kScaleX = 10;
constexpr int kScaleY = 11;
constexpr int kScaleZ = 12;
constexpr int kBlue = 21;
constexpr int kGreen = 22;
constexpr int kRed = 23;
constexpr int Skill(int n) { return 36 + n; }  // SKILL1..SKILL100
constexpr int kWords = 137;
}  // namespace entity

namespace particle {  // PARTICLE
constexpr int kLifespan = 3;
constexpr int kVelX = 7;
constexpr int kVelY = 8;
constexpr int kVelZ = 9;
constexpr int kFunction = 12;
constexpr int kFlags = 13;
constexpr int kAlpha = 19;
constexpr int kBlue = 21;
constexpr int kGreen = 22;
constexpr int kRed = 23;
// Bits of the flag word.
constexpr uint32_t kStreak = 0x100;
constexpr uint32_t kMove = 0x800;
constexpr uint32_t kFlare = 0x8000;
constexpr uint32_t kBright = 0x200000;
}  // namespace particle

namespace material {  // MATERIAL; all members are var
constexpr int kAmbientBlue = 3;
constexpr int kAmbientGreen = 4;
constexpr int kAmbientRed = 5;
constexpr int kDiffuseBlue = 6;
constexpr int kDiffuseGreen = 7;
constexpr int kDiffuseRed = 8;
constexpr int kSpecularBlue = 9;
constexpr int kSpecularGreen = 10;
constexpr int kSpecularRed = 11;
constexpr int kEmissiveBlue = 12;
constexpr int kEmissiveGreen = 13;
constexpr int kEmissiveRed = 14;
constexpr int kPower = 16;
constexpr int kScale2 = 19;
}  // namespace material

namespace bmap {  // BMAP
constexpr int kTextureRecord = 9;  // TextureRecord* of the first tile, or null
}  // namespace bmap

// The engine's texture record: word 0 is the Direct3D texture.
struct TextureRecord {
  void* texture;
  uint32_t more[7];
};

}  // namespace engine
