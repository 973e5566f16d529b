#include <windows.h>

#include "safe_replace.h"

#include <io.h>

namespace common {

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
  if (GetTempFileNameA(FolderOf(path).c_str(), "new", 0, temporary) == 0) {
    return false;
  }
  std::FILE* stream = std::fopen(temporary, "wb");
  if (stream == nullptr) {
    DeleteFileA(temporary);
    return false;
  }
  bool complete = write(stream);
  complete = std::fflush(stream) == 0 && complete;
  complete = complete && !std::ferror(stream) &&
             FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))));
  complete = std::fclose(stream) == 0 && complete;
  if (complete) {
    complete = MoveFileExA(temporary, path.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }
  if (!complete) DeleteFileA(temporary);
  return complete;
}

bool ReplaceFileContentsSafely(const std::string& path, const std::string& contents) {
  return ReplaceFileSafely(path, [&](std::FILE* stream) {
    return std::fwrite(contents.data(), 1, contents.size(), stream) ==
           contents.size();
  });
}

}  // namespace common
