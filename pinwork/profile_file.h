// The profile: level and ball unlocks, the game bonus and the two player
// names in a 128-byte record stored with every byte complemented, in a file
// whose name the scripts pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "script_objects.h"
#include "script_result.h"

namespace pinwork {

constexpr size_t kProfileSize = 128;

engine::var WriteProfile(const engine::ScriptString* file);  // DLLwrite_profile
engine::var ReadProfile(const engine::ScriptString* file);   // DLLread_profile

// Each byte with all eight bits inverted; its own inverse.
std::vector<uint8_t> ComplementBytes(const uint8_t* bytes, size_t size);

}  // namespace pinwork
