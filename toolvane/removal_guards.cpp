#include "removal_guards.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace toolvane {
namespace {

bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && _strnicmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// Backslashes only, no "\\?\" or "\\.\" prefix ("\\?\UNC\" back to "\\"),
// no trailing separator.
std::string Normalized(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  for (const char* prefix : {"\\\\?\\", "\\\\.\\"}) {
    if (path.compare(0, 4, prefix) == 0) {
      path.erase(0, 4);
      if (_strnicmp(path.c_str(), "UNC\\", 4) == 0) path.replace(0, 4, "\\\\");
      break;
    }
  }
  while (path.size() > 1 && path.back() == '\\') path.pop_back();
  return path;
}

bool IsRoot(const std::string& path) {
  // "C:", or a volume ("\\?\Volume{...}\") or device without a folder.
  if (path.find('\\') == std::string::npos) return true;
  if (path.compare(0, 2, "\\\\") != 0) return path == "\\";
  // "\\server" or "\\server\share": at most one separator after the "\\".
  return std::count(path.begin() + 2, path.end(), '\\') <= 1;
}

// True when the folder `outer` is `inner` or holds it.
bool Holds(const std::string& outer, const std::string& inner) {
  if (SameText(outer, inner)) return true;
  return inner.size() > outer.size() && inner[outer.size()] == '\\' &&
         SameText(inner.substr(0, outer.size()), outer);
}

// The path the system reports for an open entry; false when it cannot tell.
bool HandlePath(HANDLE handle, std::string* final) {
  char buffer[MAX_PATH * 2];
  DWORD length = GetFinalPathNameByHandleA(handle, buffer, sizeof buffer, 0);
  if (length == 0 || length >= sizeof buffer) return false;
  *final = Normalized(std::string(buffer, length));
  return true;
}

// The path of the entry opened by `path`, links followed as the file system
// follows them.
bool FinalPath(const std::string& path, std::string* final) {
  HANDLE handle = CreateFileA(path.c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  bool known = HandlePath(handle, final);
  CloseHandle(handle);
  return known;
}

// Where `path` would be if its last part were no link: its folder's final
// path and its own name.
bool PlainPlace(const std::string& path, std::string* place) {
  // The long form of the name, as the final path spells it ("FILE~1.TXT"
  // is no link).
  std::string full;
  if (!ResolvedFolderPath(path.c_str(), &full)) return false;
  char longName[MAX_PATH * 2];
  DWORD longLength = GetLongPathNameA(full.c_str(), longName, sizeof longName);
  if (longLength != 0 && longLength < sizeof longName) {
    full = Normalized(std::string(longName, longLength));
  }
  size_t slash = full.find_last_of('\\');
  if (slash == std::string::npos || slash + 1 == full.size()) return false;
  std::string folder = full.substr(0, slash);
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';  // the root, not "C:"
  std::string folderFinal;
  if (!FinalPath(folder, &folderFinal)) return false;
  *place = folderFinal + "\\" + full.substr(slash + 1);
  if (folderFinal.back() == '\\') place->erase(folderFinal.size(), 1);
  return true;
}

}  // namespace

bool ResolvedFolderPath(const char* name, std::string* full) {
  char buffer[MAX_PATH * 2];
  DWORD length = GetFullPathNameA(name, sizeof buffer, buffer, nullptr);
  if (length == 0 || length >= sizeof buffer) return false;
  *full = Normalized(std::string(buffer, length));
  return true;
}

bool IsProtectedFolder(const std::string& full) {
  if (IsRoot(full)) return true;
  char buffer[MAX_PATH * 2];
  DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
  if (length == 0 || length >= sizeof buffer) return true;  // cannot tell: refused
  const std::string current = Normalized(std::string(buffer, length));
  if (Holds(full, current)) return true;
  // The same folders may be spelled otherwise (a drive mapped to a link,
  // short names): their final paths are compared too.
  std::string finalFull, finalCurrent;
  return FinalPath(full, &finalFull) && FinalPath(current, &finalCurrent) &&
         (IsRoot(finalFull) || Holds(finalFull, finalCurrent));
}

bool IsLink(const std::string& path, unsigned long attributes) {
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return true;
  // Opened by name, a link gives its target's path.
  std::string final, place;
  if (!FinalPath(path, &final) || !PlainPlace(path, &place)) return true;
  return !SameText(final, place);
}

bool RemoveLink(const std::string& path) {
  HANDLE link = CreateFileA(path.c_str(), DELETE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                            nullptr);
  if (link == INVALID_HANDLE_VALUE) return false;
  // Only a handle on the link itself may be deleted; where the platform
  // opened the target instead (Wine), the link stays.
  std::string opened, place;
  bool itself = HandlePath(link, &opened) && PlainPlace(path, &place) && SameText(opened, place);
  FILE_DISPOSITION_INFO disposition{TRUE};
  bool removed = itself && SetFileInformationByHandle(link, FileDispositionInfo, &disposition,
                                                     sizeof disposition);
  CloseHandle(link);
  return removed;
}

}  // namespace toolvane
