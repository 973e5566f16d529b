// What the file tests of Toolvane share: the plug-ins loaded, the result
// strings defined as the game's scripts define them, a temporary folder,
// and STRING arguments made on the spot.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <set>
#include <string>

#include "plugin_fixture.h"

namespace testing_support {

class ToolvaneFileTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    host->DefineString("DllReceiveStr1", "", 8192);
    host->DefineString("DllReceiveStr2", "", 1024);
  }

  // A script STRING holding `text`, as a call argument.
  int32_t Str(const std::string& text, int32_t length = 600) { return Text(text, length); }
  std::string Received1() const { return host->Text("DllReceiveStr1"); }
  std::string Received2() const { return host->Text("DllReceiveStr2"); }
  std::string Path(const std::string& name) const { return folder.File(name); }

  TempFolder folder;

 private:
};

// Makes `path` the process's current directory until the scope ends.
class CurrentDirectoryScope {
 public:
  explicit CurrentDirectoryScope(const std::string& path) {
    GetCurrentDirectoryA(MAX_PATH, saved_);
    SetCurrentDirectoryA(path.c_str());
  }
  ~CurrentDirectoryScope() { SetCurrentDirectoryA(saved_); }

 private:
  char saved_[MAX_PATH] = {};
};

inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out += static_cast<char>(b);
  return out;
}

// The names in `folder` but for "." and "..", to see that no temporary
// file is left.
inline std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    std::string name = found.cFileName;
    if (name != "." && name != "..") names.insert(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

inline std::string CurrentDirectory() {
  char buffer[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, buffer);
  return buffer;
}

}  // namespace testing_support
