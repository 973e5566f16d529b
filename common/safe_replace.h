// Replacing a whole file safely: the new content goes to a temporary file in
// the same folder, which replaces the old file only once it is complete and
// flushed. A failure at any point leaves the old file as it was, and a
// read-only file is never replaced.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace common {

// `write` fills the stream and returns false to abandon the replacement.
bool ReplaceFileSafely(const std::string& path,
                       const std::function<bool(std::FILE*)>& write);
bool ReplaceFileContentsSafely(const std::string& path, const std::string& contents);

// For content that something else writes to a file by name: `fill` writes
// the temporary file it is given and returns false to abandon the
// replacement.
bool ReplaceFileFromTemporary(const std::string& path,
                              const std::function<bool(const char* temporary)>& fill);

// The folder part of a path ("." when it has none; a root keeps its
// backslash, so "C:\x" gives "C:\", and "C:x" gives "C:").
std::string FolderOf(const std::string& path);

}  // namespace common
