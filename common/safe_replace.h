// Replacing a whole file safely: the new content goes to a temporary file in
// the same folder, which replaces the old file only once it is complete. A
// failure at any point leaves the old file as it was.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// <windows.h> defines ReplaceFile as a macro for its own function; keep this
// name ours (include <windows.h> before this header, never after it).
#ifdef ReplaceFile
#undef ReplaceFile
#endif

namespace common {

// `write` fills the stream and returns false to abandon the replacement.
bool ReplaceFile(const std::string& path,
                 const std::function<bool(std::FILE*)>& write);
bool ReplaceFileContents(const std::string& path, const std::string& contents);

// The folder part of a path ("." when it has none).
std::string FolderOf(const std::string& path);

}  // namespace common
