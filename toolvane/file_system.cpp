#include "file_system.h"

#include <windows.h>

#include <cstring>

#include "attribute_codes.h"
#include "listing_text.h"
#include "removal_guards.h"
#include "safe_replace.h"
#include "result_strings.h"
#include "script_arguments.h"

namespace toolvane {
namespace {

using engine::var;

constexpr DWORD kPathBuffer = 512;  // current and Windows directory, relative names
constexpr size_t kTreePathLimit = MAX_PATH - 1;

static_assert(AttributeOfCode(0) == FILE_ATTRIBUTE_NORMAL &&
                  AttributeOfCode(1) == FILE_ATTRIBUTE_HIDDEN &&
                  AttributeOfCode(2) == FILE_ATTRIBUTE_READONLY &&
                  AttributeOfCode(3) == FILE_ATTRIBUTE_SYSTEM,
              "the codes name Windows' attributes");

bool CurrentDirectory(std::string* directory) {
  char buffer[kPathBuffer];
  DWORD length = GetCurrentDirectoryA(kPathBuffer, buffer);
  if (length == 0 || length >= kPathBuffer) return false;  // failed or too long
  directory->assign(buffer, length);
  return true;
}

bool IsDotEntry(const char* name) {
  return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

bool RemoveTree(const std::string& directory);

// A junction or link is removed itself (or, where the platform cannot, left
// alone): what it points to is not ours.
bool RemoveEntry(const std::string& path, DWORD attributes) {
  if (path.size() > kTreePathLimit) return false;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return RemoveLink(path);
    return RemoveTree(path);
  }
  if (IsLink(path, attributes)) return RemoveLink(path);
  if (attributes & FILE_ATTRIBUTE_READONLY) {
    DWORD others = attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    SetFileAttributesA(path.c_str(), others != 0 ? others : FILE_ATTRIBUTE_NORMAL);
  }
  return DeleteFileA(path.c_str()) != 0;
}

bool RemoveTree(const std::string& directory) {
  const std::string prefix = directory + "\\";
  const std::string pattern = prefix + "*";
  if (pattern.size() > kTreePathLimit) return false;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool removed = true;
  for (;;) {
    if (!IsDotEntry(found.cFileName)) {
      removed = RemoveEntry(prefix + found.cFileName, found.dwFileAttributes);
      if (!removed) break;
    }
    if (!FindNextFileA(search, &found)) {
      removed = GetLastError() == ERROR_NO_MORE_FILES;
      break;
    }
  }
  FindClose(search);
  return removed && RemoveDirectoryA(directory.c_str()) != 0;
}

var ListEntries(const char* pattern, bool folders) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern, &found);
  if (search == INVALID_HANDLE_VALUE) return kNoHandle;
  ListingText listing;
  bool complete = true;
  do {
    bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (IsDotEntry(found.cFileName) || isFolder != folders) continue;
    complete = listing.Add(found.cFileName);
  } while (complete && FindNextFileA(search, &found));
  FindClose(search);
  SetReceiveStr1(listing.Text().c_str());
  return complete ? kDone : kListCut;
}

// The copy replaces an existing target only once it is whole and flushed:
// a copy that fails part way (a full disk) leaves the old target as it was.
bool CopyOver(const std::string& from, const std::string& to) {
  DWORD copied = 0;  // the attributes the copy took from the source
  bool replaced = common::ReplaceFileFromTemporary(to, [&](const char* temporary) {
    if (!CopyFileA(from.c_str(), temporary, FALSE)) return false;
    copied = GetFileAttributesA(temporary);
    // A read-only copy could not be opened to be flushed; it gets the bit back below.
    if (copied != INVALID_FILE_ATTRIBUTES && (copied & FILE_ATTRIBUTE_READONLY)) {
      SetFileAttributesA(temporary, copied & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    }
    return true;
  });
  if (replaced && copied != INVALID_FILE_ATTRIBUTES && (copied & FILE_ATTRIBUTE_READONLY)) {
    SetFileAttributesA(to.c_str(), copied);
  }
  return replaced;
}

bool CopyNamed(const char* source, bool sourceRelative, const char* target,
               bool targetRelative) {
  std::string from = source;
  std::string to = target;
  if (sourceRelative && !RelativeName(source, &from)) return false;
  if (targetRelative && !RelativeName(target, &to)) return false;
  return CopyOver(from, to);
}

}  // namespace

bool RelativeName(const char* name, std::string* full) {
  std::string directory;
  if (!CurrentDirectory(&directory)) return false;
  std::string composed = directory + "\\" + name;
  if (composed.size() > kPathBuffer - 1) return false;
  *full = std::move(composed);
  return true;
}

var GetCurrentPath() {
  std::string directory;
  if (!CurrentDirectory(&directory)) return kNoHandle;
  SetReceiveStr1(directory.c_str());
  return kDone;
}

var GetWindowsPath() {
  char buffer[kPathBuffer] = {};
  UINT length = GetWindowsDirectoryA(buffer, kPathBuffer);
  if (length >= kPathBuffer) buffer[0] = '\0';  // did not fit: nothing was written
  SetReceiveStr1(buffer);
  return kDone;
}

var DeleteNamedFile(const char* name) {
  DWORD attributes = GetFileAttributesA(name);
  if (attributes != INVALID_FILE_ATTRIBUTES) {  // else nothing is there
    if (IsLink(name, attributes)) {
      RemoveLink(name);
    } else {
      DeleteFileA(name);
    }
  }
  return kDone;
}

var MakeDirectory(const char* name) {
  CreateDirectoryA(name, nullptr);
  return kDone;
}

var RemoveEmptyDirectory(const char* name) {
  // A link to an empty folder is a link, not that folder.
  DWORD attributes = GetFileAttributesA(name);
  if (attributes != INVALID_FILE_ATTRIBUTES && IsLink(name, attributes)) {
    return RemoveLink(name) ? kDone : kNothing;
  }
  return RemoveDirectoryA(name) ? kDone : kNothing;
}

var RemoveDirectoryTree(const char* name) {
  // An empty name would make the pattern "\*", the root of the drive.
  if (*name == '\0') return kNothing;
  // What is checked is what gets removed: the full path, never a root, the
  // current folder or one that holds it.
  std::string full;
  if (!ResolvedFolderPath(name, &full) || IsProtectedFolder(full)) return kNothing;
  DWORD attributes = GetFileAttributesA(full.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return kNothing;
  }
  if (IsLink(full, attributes)) return RemoveLink(full) ? kDone : kNothing;
  return RemoveTree(full) ? kDone : kNothing;
}

var SetAttributeCode(const char* name, var code) {
  DWORD attribute = AttributeOfCode(engine::VarToInt(code));
  if (attribute == 0) return kNoHandle;  // the code names no attribute
  return SetFileAttributesA(name, attribute) ? kDone : kNoHandle;
}

var GetAttributeCode(const char* name) {
  DWORD attributes = GetFileAttributesA(name);
  if (attributes == INVALID_FILE_ATTRIBUTES) return kNoHandle;
  return engine::IntToVar(AttributeCode(attributes));
}

var ListFiles(const char* pattern) { return ListEntries(pattern, false); }
var ListFolders(const char* pattern) { return ListEntries(pattern, true); }

var CopyRelativeToAbsolute(const char* source, const char* target) {
  CopyNamed(source, true, target, false);
  return kPlainOne;
}

var CopyRelativeToRelative(const char* source, const char* target) {
  CopyNamed(source, true, target, true);
  return kPlainOne;
}

var CopyAbsoluteToRelative(const char* source, const char* target) {
  return CopyNamed(source, false, target, true) ? kDone : kNothing;
}

var CopyAbsoluteToAbsolute(const char* source, const char* target) {
  return CopyOver(source, target) ? kDone : kNothing;
}

}  // namespace toolvane
