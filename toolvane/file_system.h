// The file system beyond the file slots: current and Windows directories,
// deleting files, creating and removing directories (also whole trees),
// attributes, listings and copies. Every function returns what the script
// receives.
#pragma once

#include <string>

#include "result_codes.h"

namespace toolvane {

// The current directory, one backslash, then `name`; false when that would
// not fit in 511 characters (nothing is then done with a cut name).
bool RelativeName(const char* name, std::string* full);

engine::var GetCurrentPath();
engine::var GetWindowsPath();
engine::var DeleteNamedFile(const char* name);
engine::var MakeDirectory(const char* name);
engine::var RemoveEmptyDirectory(const char* name);
engine::var RemoveDirectoryTree(const char* name);
engine::var SetAttributeCode(const char* name, engine::var code);
engine::var GetAttributeCode(const char* name);
engine::var ListFiles(const char* pattern);
engine::var ListFolders(const char* pattern);

// Copies over an existing target; "relative" names go through RelativeName.
// The two copies from a relative name answer a plain 1 whatever happened.
inline constexpr engine::var kPlainOne = engine::UnscaledResult(1);
engine::var CopyRelativeToAbsolute(const char* source, const char* target);
engine::var CopyRelativeToRelative(const char* source, const char* target);
engine::var CopyAbsoluteToRelative(const char* source, const char* target);
engine::var CopyAbsoluteToAbsolute(const char* source, const char* target);

}  // namespace toolvane
