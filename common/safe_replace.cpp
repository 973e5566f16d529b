#include <windows.h>

#include "safe_replace.h"

#include <io.h>

namespace common {

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return ".";
  if (slash == 0) return path.substr(0, 1);
  return path.substr(0, slash);
}

bool ReplaceFile(const std::string& path,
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

bool ReplaceFileContents(const std::string& path, const std::string& contents) {
  return ReplaceFile(path, [&](std::FILE* stream) {
    return std::fwrite(contents.data(), 1, contents.size(), stream) ==
           contents.size();
  });
}

}  // namespace common
