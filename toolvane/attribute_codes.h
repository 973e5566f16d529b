// The scripts' file attribute codes, the same in both directions:
// 0 normal, 1 hidden, 2 read-only, 3 system; reading gives 4 for any other
// set (an archive bit, a directory, two attributes together).
#pragma once

#include <cstdint>

namespace toolvane {

// Windows' attribute values, as the file system reports them.
constexpr uint32_t kAttributeOfCode[] = {0x80 /* normal */, 0x2 /* hidden */,
                                         0x1 /* read-only */, 0x4 /* system */};
constexpr int32_t kCodedAttributes = 4;
constexpr int32_t kOtherAttributes = 4;

constexpr int32_t AttributeCode(uint32_t attributes) {
  for (int32_t code = 0; code < kCodedAttributes; ++code) {
    if (attributes == kAttributeOfCode[code]) return code;
  }
  return kOtherAttributes;
}

// The single attribute of a code, or 0 for a code that names none.
constexpr uint32_t AttributeOfCode(int32_t code) {
  return code >= 0 && code < kCodedAttributes ? kAttributeOfCode[code] : 0;
}

}  // namespace toolvane
