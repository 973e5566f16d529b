/*
 * Waits by polling on the calling thread: a condition is checked, the thread sleeps briefly, and
 * this repeats until it holds or the time limit passes. Waiting for a file uses the same loop with
 * a whole read attempt as its condition. The process lookup does not wait; it walks one snapshot
 * of the system's processes.
 */
#include "waiting.h"

#include <tlhelp32.h>

namespace testing_support {
namespace {

constexpr DWORD kPollMs = 5;

bool ReadSharingEverything(const std::string& path, std::string* contents) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::string read;
  char buffer[4096];
  DWORD got = 0;
  bool ok = true;
  while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr)) && got > 0) {
    read.append(buffer, got);
  }
  CloseHandle(file);
  // The caller's string changes only after a read that reached the end without error, so a failed
  // attempt leaves no partial text.
  if (ok) *contents = read;
  return ok;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, DWORD limitMs) {
  const ULONGLONG start = GetTickCount64();
  // The condition comes before the clock, so it is checked once even with a limit of 0.
  while (!done()) {
    if (GetTickCount64() - start >= limitMs) return false;
    Sleep(kPollMs);
  }
  return true;
}

bool WaitForFileContents(const std::string& path, std::string* contents, DWORD limitMs) {
  return WaitUntil([&] { return ReadSharingEverything(path, contents); }, limitMs);
}

bool ProgramRuns(const std::string& exeName) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  bool found = false;
  for (bool more = Process32First(snapshot, &entry); more && !found;
       more = Process32Next(snapshot, &entry)) {
    found = lstrcmpiA(entry.szExeFile, exeName.c_str()) == 0;
  }
  CloseHandle(snapshot);
  return found;
}

}  // namespace testing_support
