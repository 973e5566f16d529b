// What only the Unix side under Wine can make for a test: links, a drive
// letter of the test's own, a full-disk stand-in. Wine starts a Unix program
// named by its path; its process handle cannot be waited for, so each
// command is followed by polling for what it makes. Everything made is
// undone by the Unix side when the UnixSide ends (before the test's folder,
// whose clean-up would follow the links).
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "waiting.h"

namespace testing_support {

class UnixSide {
 public:
  UnixSide() = default;
  UnixSide(const UnixSide&) = delete;
  UnixSide& operator=(const UnixSide&) = delete;
  // What cannot be undone stops the program: the test folder's clean-up
  // would otherwise follow a link left behind (and delete its target).
  ~UnixSide() {
    for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
      if (!Run(made->undo, made->undone, 60000)) {
        std::fprintf(stderr, "could not undo: %s\n", made->undo.c_str());
        std::abort();
      }
    }
  }

  // The Unix name of a Windows path ("" when not under Wine).
  static std::string UnixPath(const std::string& windowsPath) {
    using Convert = char*(CDECL*)(LPCWSTR);
    auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (convert == nullptr) return "";
    std::wstring wide(windowsPath.begin(), windowsPath.end());
    char* unix = convert(wide.c_str());
    if (unix == nullptr) return "";
    std::string path = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return path;
  }

  // A Unix link at the Windows name `link` to the Unix path `target`; true
  // once `link` reaches something (the target exists).
  bool Link(const std::string& target, const std::string& link) {
    std::string unixLink = UnixPath(link);
    if (unixLink.empty()) return false;
    Remember("rm -f '" + unixLink + "'", [link] { return !Reaches(link); });
    return Run("ln -s '" + target + "' '" + unixLink + "'",
               [&] { return Reaches(link); });
  }

  // A drive letter of its own for the Windows folder `folder`, mapped in
  // the prefix's dosdevices; 0 when none could be made.
  char MapDrive(const std::string& folder) {
    char prefix[MAX_PATH] = {};
    std::string unixFolder = UnixPath(folder);
    if (GetEnvironmentVariableA("WINEPREFIX", prefix, MAX_PATH) == 0 || unixFolder.empty()) {
      return 0;
    }
    DWORD used = GetLogicalDrives();
    for (char letter = 'p'; letter <= 'y'; ++letter) {
      if (used & (1u << (letter - 'a'))) continue;
      std::string device = std::string(prefix) + "/dosdevices/" + letter + ":";
      std::string root = std::string(1, letter) + ":\\";
      Remember("rm -f '" + device + "'", [root] { return !Reaches(root); });
      if (Run("ln -s '" + unixFolder + "' '" + device + "'",
              [&] { return Reaches(root); })) {
        return letter;
      }
      made_.pop_back();
      return 0;
    }
    return 0;
  }

  // A small file system of `kib` KiB in memory mounted on the empty
  // Windows folder `folder`: a disk that fills up. False where mounting is
  // not allowed (no root).
  bool MountSmallDisk(const std::string& folder, int kib) {
    std::string unixFolder = UnixPath(folder);
    if (unixFolder.empty()) return false;
    const std::string marker = folder + "\\mounted";
    // Unmounted lazily: Wine may still hold the folder open for a while.
    Remember("umount -l '" + unixFolder + "'", [marker] { return !Reaches(marker); });
    if (Run("mount -t tmpfs -o size=" + std::to_string(kib) + "k tmpfs '" + unixFolder +
                "' && touch '" + unixFolder + "/mounted'",
            [marker] { return Reaches(marker); }, 5000)) {
      return true;
    }
    made_.pop_back();
    return false;
  }

  // True when `name` opens (a device reports no attributes, but opens).
  static bool Reaches(const std::string& name) {
    HANDLE handle = CreateFileA(name.c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    CloseHandle(handle);
    return true;
  }

  // Runs `command` with /bin/sh; true once `done` holds (within the time).
  static bool Run(const std::string& command, const std::function<bool()>& done,
                  DWORD timeoutMs = kPatienceMs) {
    std::string line = "/bin/sh -c \"" + command + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
      return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return WaitUntil(done, timeoutMs);
  }

 private:
  struct Made {
    std::string undo;  // the command that removes it
    std::function<bool()> undone;
  };
  void Remember(const std::string& undo, std::function<bool()> undone) {
    made_.push_back(Made{undo, std::move(undone)});
  }

  std::vector<Made> made_;
};

}  // namespace testing_support
