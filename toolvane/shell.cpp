// Web addresses, documents and programs opened through the shell. The
// shell's answer is not passed on: the scripts are always told 1.
#include <windows.h>

#include <cstring>
#include <string>

#include "command_line.h"
#include "desktop.h"
#include "result_strings.h"

namespace toolvane {
namespace {

constexpr DWORD kLocalPathSize = 512;
char localPath[kLocalPathSize];  // reused by every OpenFileLocal

void Open(const char* file, const char* parameters, int show) {
  ShellExecuteA(nullptr, "open", file, parameters, nullptr, show);
}

// The current directory, one backslash and the name (also after a drive
// root's own backslash); false when the whole path does not fit.
bool JoinLocalPath(const char* name) {
  DWORD length = GetCurrentDirectoryA(kLocalPathSize, localPath);
  if (length == 0 || length >= kLocalPathSize) return false;
  size_t nameLength = strlen(name);
  if (length + 1 + nameLength >= kLocalPathSize) return false;
  localPath[length] = '\\';
  memcpy(localPath + length + 1, name, nameLength + 1);
  return true;
}

}  // namespace

engine::var OpenInternetExplorer(const char* address) {
  // The address reaches the browser as its one argument, never as options.
  Open("iexplore.exe", QuoteArgument(address).c_str(), SW_SHOWMAXIMIZED);
  return kDone;
}

engine::var OpenInternet(const char* target) {
  Open(target, nullptr, SW_SHOW);
  return kDone;
}

engine::var OpenFileLocal(const char* name) {
  // A path cut to the buffer would name another file: open nothing then.
  if (JoinLocalPath(name)) Open(localPath, nullptr, SW_SHOWMAXIMIZED);
  return kDone;
}

engine::var OpenFileAbsolute(const char* path) {
  Open(path, nullptr, SW_SHOWMAXIMIZED);
  return kDone;
}

}  // namespace toolvane
