/*
 * Appends a file to the caller's string chunk by chunk, after whatever it already holds.
 */
#include "whole_file.h"

#include <cstdio>

namespace common {

bool ReadWholeFile(const std::string& path, std::string* contents, const char* mode) {
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (file == nullptr) return false;
  char chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) contents->append(chunk, got);
  // fread returns 0 at the end and on an error alike, so ask before fclose.
  const bool complete = !std::ferror(file);
  std::fclose(file);
  return complete;
}

}  // namespace common
