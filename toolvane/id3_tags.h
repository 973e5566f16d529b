// ID3v1 tags: the 128 bytes at the end of a music file, read into the five
// dll_mp3 result strings.
#pragma once

#include <cstdint>

#include "result_codes.h"

namespace toolvane {

// Each field as text with its terminating zero.
struct Id3v1Tag {
  char title[31];
  char artist[31];
  char album[31];
  char year[5];
  char comment[31];
};

// The fields of a tag's 128 bytes; false unless they begin with "TAG".
// Each field runs to its first zero byte or its end, otherwise unchanged.
bool ParseId3v1Tag(const unsigned char (&bytes)[128], Id3v1Tag* tag);

// Reads the tag of `path` into the result strings: 1 read, -1 no tag (the
// strings unchanged), 0 the file cannot be opened. Returned as a var.
engine::var ReadTagIntoStrings(const char* path);
// The same for the file of a music player; -2 for an unknown handle.
engine::var ReadPlayerTagIntoStrings(engine::var handle);

}  // namespace toolvane
