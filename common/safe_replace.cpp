#include <windows.h>

#include "safe_replace.h"

#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cstdio>

namespace common {
namespace {

// A read-only target is refused as the positional writes refuse it: asked
// for itself, since a privileged process (and Wine) would replace it.
bool MayReplace(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY);
}

// A new, empty temporary file in the folder of `path`, open for writing
// (its name in `temporary`). Created in one step under a name of this
// process's own, which costs less than asking the system for a name first.
HANDLE CreateTemporary(const std::string& path, char (&temporary)[MAX_PATH]) {
  static LONG counter = 0;
  const std::string folder = FolderOf(path);
  const char* separator = folder.empty() || folder.back() == '\\' || folder.back() == '/' ||
                                  folder.back() == ':'
                              ? ""
                              : "\\";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned long unique = static_cast<unsigned long>(InterlockedIncrement(&counter));
    int length = std::snprintf(temporary, MAX_PATH, "%s%snew%lx_%lx.tmp", folder.c_str(),
                               separator, GetCurrentProcessId(), unique);
    if (length < 0 || length >= MAX_PATH) return INVALID_HANDLE_VALUE;
    HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

bool FlushNamed(const char* file) {
  HANDLE handle = CreateFileA(file, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  bool flushed = FlushFileBuffers(handle) != 0;
  return CloseHandle(handle) != 0 && flushed;
}

// The complete temporary file takes the place of `path`; an incomplete one
// is removed.
bool Commit(const char* temporary, const std::string& path, bool complete) {
  if (complete) {
    complete = MoveFileExA(temporary, path.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }
  if (!complete) DeleteFileA(temporary);
  return complete;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  // "C:" alone is the drive's current directory, not its root.
  const bool drive = path.size() >= 2 && path[1] == ':';
  size_t slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return drive ? path.substr(0, 2) : ".";
  if (slash == 0 || (drive && slash == 2)) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

bool ReplaceFileSafely(const std::string& path,
                       const std::function<bool(std::FILE*)>& write) {
  char temporary[MAX_PATH];
  if (!MayReplace(path)) return false;
  HANDLE file = CreateTemporary(path, temporary);
  if (file == INVALID_HANDLE_VALUE) return false;
  int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_BINARY);
  std::FILE* stream = descriptor == -1 ? nullptr : _fdopen(descriptor, "wb");
  if (stream == nullptr) {
    if (descriptor == -1) CloseHandle(file); else _close(descriptor);
    return Commit(temporary, path, false);
  }
  bool complete = write(stream);
  complete = std::fflush(stream) == 0 && complete;
  complete = complete && !std::ferror(stream) && FlushFileBuffers(file);
  complete = std::fclose(stream) == 0 && complete;
  return Commit(temporary, path, complete);
}

bool ReplaceFileContentsSafely(const std::string& path, const std::string& contents) {
  return ReplaceFileSafely(path, [&](std::FILE* stream) {
    return std::fwrite(contents.data(), 1, contents.size(), stream) ==
           contents.size();
  });
}

bool ReplaceFileFromTemporary(const std::string& path,
                              const std::function<bool(const char* temporary)>& fill) {
  char temporary[MAX_PATH];
  if (!MayReplace(path)) return false;
  HANDLE file = CreateTemporary(path, temporary);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  bool complete = fill(temporary) && FlushNamed(temporary);
  return Commit(temporary, path, complete);
}

}  // namespace common
