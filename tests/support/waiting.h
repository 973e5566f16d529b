// Waiting for what another thread or program does: checked every few
// milliseconds, so a test goes on as soon as it has happened, with a limit
// generous enough for a loaded or emulated machine.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace testing_support {

constexpr DWORD kPatienceMs = 20000;

// Checks `done` until it holds or `limitMs` have passed; whether it held.
bool WaitUntil(const std::function<bool()>& done, DWORD limitMs = kPatienceMs);

// Waits until the file at `path` can be read and reads it whole. Meant for
// files that another program moves into place once written: the program
// that renamed one may still hold it open for deleting a moment later,
// which only a reader that shares deleting gets past.
bool WaitForFileContents(const std::string& path, std::string* contents,
                         DWORD limitMs = kPatienceMs);

// Whether a process whose program file is named `exeName` (no folder) runs.
bool ProgramRuns(const std::string& exeName);

}  // namespace testing_support
