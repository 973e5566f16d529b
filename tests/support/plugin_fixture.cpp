/*
 * Gives each test case a new engine host with the plug-ins loaded, and offers helpers for files
 * and temporary folders. SetUp() builds the host and TearDown() destroys it, so no host object
 * passes from one case to the next.
 */
#include "plugin_fixture.h"

#include <windows.h>

#include <fstream>
#include <sstream>

#include "kept_imports.h"

namespace testing_support {

void PluginTest::SetUp() {
  host = std::make_unique<host::EngineHost>();
  ASSERT_EQ(host->LoadPlugins(host::PluginFolder()), 2)
      << "plug-ins expected in " << host::PluginFolder();
  // Pinning lasts for the whole process, so the first case that allows it does the work for all
  // later ones.
  static bool importsKept = false;
  if (!importsKept && KeepsImportsLoaded()) {
    for (const std::string& plugin : host->LoadedPlugins()) {
      KeepImportsLoaded(GetModuleHandleA(plugin.c_str()));
    }
    importsKept = true;
  }
}

void PluginTest::TearDown() { host.reset(); }

void PluginTest::ReloadPlugins() {
  host->UnloadPlugins();
  ASSERT_EQ(host->LoadPlugins(host::PluginFolder()), 2);
}

namespace {
// RemoveDirectoryA removes only empty folders, so the contents go first, deepest level before its
// parent.
void RemoveTree(const std::string& path) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::string name = found.cFileName;
      if (name == "." || name == "..") continue;
      std::string child = path + "\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(child);
      } else {
        // DeleteFileA refuses read-only files.
        SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(child.c_str());
      }
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  RemoveDirectoryA(path.c_str());
}
}  // namespace

TempFolder::TempFolder() {
  char base[MAX_PATH];
  GetTempPathA(MAX_PATH, base);
  static int counter = 0;
  std::ostringstream name;
  // The process id separates programs running at once, the counter folders within one: process 812
  // makes pwtest_812_1, then pwtest_812_2.
  name << base << "pwtest_" << GetCurrentProcessId() << "_" << ++counter;
  path_ = name.str();
  RemoveTree(path_);
  CreateDirectoryA(path_.c_str(), nullptr);
}

TempFolder::~TempFolder() { RemoveTree(path_); }

// A file that cannot be opened reads as an empty string.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

void WriteWholeFile(const std::string& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << contents;
}

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace testing_support
