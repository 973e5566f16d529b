// The material settings file: a section per material, named by its script
// name, with thirteen "key=value;" lines of whole numbers:
//   [wood]
//   ambient_blue=40;
//   ...
//   power=12;
// Reading it is free of Windows and of the engine, so that it can be checked
// on its own with malformed input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace pinwork {

constexpr int kMaterialKeyCount = 13;
// The keys in the order in which the file holds them and the reader tests
// them; within each colour blue, red, green.
extern const char* const kMaterialKeys[kMaterialKeyCount];

// A token is a run of non-white characters of at most this many; a longer
// run is passed over whole.
constexpr size_t kMaxMaterialToken = 99;

struct MaterialFileEvents {
  // A section token: the name between its first "[" and the following "]";
  // nullopt for a token with "[" but no "]" after it.
  std::function<void(std::optional<std::string_view> name)> section;
  // A value token that holds key `key` (index into kMaterialKeys): the whole
  // number behind its first "=".
  std::function<void(int key, int32_t value)> value;
};

void ReadMaterialSettings(std::string_view text, const MaterialFileEvents& events);

}  // namespace pinwork
