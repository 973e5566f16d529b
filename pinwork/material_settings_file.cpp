/*
 * Splits the settings text at white space and reports headings and values to the caller's two
 * callbacks in file order. It keeps no state between tokens, so joining values to the heading
 * before them is the caller's task.
 */
#include "material_settings_file.h"

#include "leading_number.h"

namespace pinwork {

// materials.cpp picks a material's member by the same index, so a change of order here needs the
// same change in kKeyMembers.
const char* const kMaterialKeys[kMaterialKeyCount] = {
    "ambient_blue",  "ambient_red",    "ambient_green",  "diffuse_blue",  "diffuse_red",
    "diffuse_green", "emissive_blue",  "emissive_red",   "emissive_green", "specular_blue",
    "specular_red",  "specular_green", "power"};

namespace {

void HandleToken(std::string_view token, const MaterialFileEvents& events) {
  size_t open = token.find('[');
  // The bracket test comes first, so a token with both "[" and "=" is a heading, not a value.
  if (open != std::string_view::npos) {
    size_t close = token.find(']', open + 1);
    if (close == std::string_view::npos) {
      events.section(std::nullopt);
    } else {
      events.section(token.substr(open + 1, close - open - 1));
    }
    return;
  }
  size_t equals = token.find('=');
  if (equals == std::string_view::npos) return;
  int32_t value = LeadingNumber(token.substr(equals + 1));
  // A key anywhere in the token counts, not only before the "=".
  for (int key = 0; key < kMaterialKeyCount; ++key) {
    if (token.find(kMaterialKeys[key]) != std::string_view::npos) events.value(key, value);
  }
}

}  // namespace

void ReadMaterialSettings(std::string_view text, const MaterialFileEvents& events) {
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsAsciiSpace(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !IsAsciiSpace(text[i])) ++i;
    size_t length = i - start;
    if (length > 0 && length <= kMaxMaterialToken) {
      HandleToken(text.substr(start, length), events);
    }
  }
}

}  // namespace pinwork
