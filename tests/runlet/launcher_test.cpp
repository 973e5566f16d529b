// The launcher starts "game.rpf -nx 80" minimised and ends with what the
// start returned; a stand-in engine records how it was started.
#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine_host.h"
#include "plugin_fixture.h"
#include "waiting.h"

namespace {

using testing_support::TempFolder;

// If the process cannot be created, both fields keep these defaults, so ended == false covers a
// failed start as well as a timeout. Check ended before exitCode: a process still running reports
// 259 (STILL_ACTIVE), which would pass a test for more than 31.
struct Launch {
  DWORD exitCode = 0;
  bool ended = false;
};

Launch RunLauncher(const std::string& exe, const std::string& arguments,
                   const std::string& workingFolder) {
  // The quotes keep a path with spaces together as the program name. CreateProcessA takes a
  // writable buffer, hence the local string.
  std::string commandLine = "\"" + exe + "\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  Launch launch;
  if (!CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                      workingFolder.c_str(), &startup, &process)) {
    return launch;
  }
  launch.ended = WaitForSingleObject(process.hProcess, 20000) == WAIT_OBJECT_0;
  GetExitCodeProcess(process.hProcess, &launch.exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return launch;
}

// Each test gets its own copy of the launcher in a fresh folder, so game.rpf lies beside it only
// after InstallStandInEngine().
class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    launcher = folder.File("Runlet.exe");
    ASSERT_TRUE(CopyFileA((host::ProgramFolder() + "\\Runlet.exe").c_str(), launcher.c_str(), FALSE));
    CreateDirectoryA(elsewhere.c_str(), nullptr);
  }
  void InstallStandInEngine() {
    ASSERT_TRUE(CopyFileA((host::ProgramFolder() + "\\record_launch.exe").c_str(),
                          folder.File("game.rpf").c_str(), FALSE));
  }
  TempFolder folder;
  std::string launcher;
  // Initialised from folder, so it must stay declared after it.
  std::string elsewhere = folder.File("elsewhere");
};

TEST_F(LauncherTest, StartsTheEngineBesideItMinimisedWithItsArenaOption) {
  InstallStandInEngine();
  // Started from another folder and with arguments of its own, which it drops.
  const Launch launch = RunLauncher(launcher, "-window --level 3", elsewhere);
  ASSERT_TRUE(launch.ended) << "the launcher does not wait for the engine";
  // As with WinExec, results above 31 mean success and lower ones are error codes.
  EXPECT_GT(launch.exitCode, 31u) << "a successful start";
  std::string contents;
  ASSERT_TRUE(testing_support::WaitForFileContents(folder.File("launched.txt"), &contents));
  std::istringstream record(contents);
  std::string commandLine, show;
  std::getline(record, commandLine);
  std::getline(record, show);
  EXPECT_EQ(commandLine, "game.rpf -nx 80");
  // 2 is SW_SHOWMINIMIZED.
  EXPECT_EQ(show, "2") << "shown minimised";
}

TEST_F(LauncherTest, WithoutTheEngineItEndsAtOnceWithFileNotFound) {
  const Launch launch = RunLauncher(launcher, "", elsewhere);
  ASSERT_TRUE(launch.ended);
  EXPECT_EQ(launch.exitCode, 2u);
}

TEST(LauncherProgram, IsAGuiProgramWithA64By64TrueColourIcon) {
  const std::string exe = host::ProgramFolder() + "\\Runlet.exe";
  const std::string image = testing_support::ReadWholeFile(exe);
  ASSERT_GT(image.size(), 0x200u);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image.data());
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(image.data() + dos->e_lfanew);
  EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);

  // Mapped as data, the launcher runs no code but its resources can be found. The pointer into
  // them is valid only until FreeLibrary.
  HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(135), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
  ASSERT_NE(group, nullptr) << "icon group 135";
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
  ASSERT_NE(bytes, nullptr);
  // GRPICONDIR: reserved, type 1, count; then 14-byte entries.
  const WORD count = *reinterpret_cast<const WORD*>(bytes + 4);
  ASSERT_GE(count, 1);
  const BYTE* entry = bytes + 6;
  // Bytes 0 and 1 of an entry are width and height; the WORD at offset 6 is the bit depth. Only
  // the first entry is checked.
  EXPECT_EQ(entry[0], 64);
  EXPECT_EQ(entry[1], 64);
  EXPECT_EQ(*reinterpret_cast<const WORD*>(entry + 6), 24) << "24-bit colour";
  FreeLibrary(module);
}

}  // namespace
