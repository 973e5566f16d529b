// Reading a whole file into memory.
#pragma once

#include <string>

namespace common {

// The file's contents into *contents; false when it cannot be opened or not
// be read to its end. `mode` is the C runtime's: "rb" takes every byte as it
// stands, "r" reads it as text (CR LF as LF, and the text ends at a ^Z).
bool ReadWholeFile(const std::string& path, std::string* contents, const char* mode = "rb");

}  // namespace common
