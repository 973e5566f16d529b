// Replacing a whole file safely: the new content goes to a temporary file in
// the same folder, which replaces the old file only once it is complete. A
// failure at any point leaves the old file as it was.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace common {

// `write` fills the stream and returns false to abandon the replacement.
bool ReplaceFileSafely(const std::string& path,
                 const std::function<bool(std::FILE*)>& write);
bool ReplaceFileContentsSafely(const std::string& path, const std::string& contents);

// The folder part of a path ("." when it has none; a root keeps its
// backslash, so "C:\x" gives "C:\", and "C:x" gives "C:").
std::string FolderOf(const std::string& path);

}  // namespace common
