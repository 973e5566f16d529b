// The short language text of a locale: the first two characters of its
// ISO 639 language name, "-", the first two of its ISO 3166 country name,
// built in a six-character buffer so that a missing part leaves what the
// game has always shown ("-" alone without a language, "en-" without a
// country). Free of Windows.
#pragma once

#include <cstring>
#include <string>

namespace pinwork {

inline std::string LanguageTag(const char* language, const char* country) {
  char tag[6] = {};
  if (language != nullptr) std::memcpy(tag, language, strnlen(language, 2));
  std::strcat(tag, "-");
  // Fourth and fifth places, even when the language part is short.
  if (country != nullptr) std::memcpy(tag + 3, country, strnlen(country, 2));
  return tag;
}

}  // namespace pinwork
