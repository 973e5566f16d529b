// What a removal by name must never take: a drive or share root, the
// current folder or one of its ancestors, and anything a link points to.
#pragma once

#include <string>

namespace toolvane {

// The full path of `name` with forward slashes turned back, the "\\?\" and
// "\\.\" prefixes dropped and no trailing separator ("C:" for a drive
// root); false when it cannot be resolved.
bool ResolvedFolderPath(const char* name, std::string* full);

// True when removing the resolved `full` path would take a drive or share
// root, the current folder or one of its ancestors.
bool IsProtectedFolder(const std::string& full);

// True when `path` is a link (a reparse point, or under Wine a Unix link,
// which reports no such attribute for files): the entry itself leads
// elsewhere. True also when it cannot be told, so that nothing is removed
// on a guess.
bool IsLink(const std::string& path, unsigned long attributes);

// Removes the link `path` itself, never what it points to; false (and
// nothing removed) where the platform only reaches the target.
bool RemoveLink(const std::string& path);

}  // namespace toolvane
