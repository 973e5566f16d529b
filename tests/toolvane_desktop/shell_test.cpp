// Documents and programs opened through the shell. Each opens a copy of the
// tests' command recorder, which writes down how it was started.
// DllOpenInternetExplorer is left out: the shell finds the system's own
// browser before any program of the tests', and no browser may start here;
// argument_quoting.cpp checks how it hands over the address.
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "address_space_squeeze.h"
#include "plugin_fixture.h"
#include "waiting.h"

namespace {

using namespace testing_support;

struct Record {
  int show = -1;  // the window state asked for
  std::string commandLine;
  std::vector<std::string> arguments;
};

class ShellTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    char directory[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, directory);
    startDirectory = directory;
  }
  void TearDown() override {
    SetCurrentDirectoryA(startDirectory.c_str());
    PluginTest::TearDown();
  }

  // A copy of the command recorder at `path`.
  void PlaceRecorder(const std::string& path) {
    std::string recorder = host::ProgramFolder() + "\\command_recorder.exe";
    ASSERT_TRUE(CopyFileA(recorder.c_str(), path.c_str(), FALSE)) << path;
    DeleteFileA((path + ".txt").c_str());
  }
  // Waits (at most a minute) for the recorder at `path` to write down how
  // it was started.
  static bool WaitForRecord(const std::string& path, Record* record) {
    std::string file = path + ".txt";
    std::string contents;
    if (!WaitForFileContents(file, &contents, 60000)) return false;
    std::istringstream lines(contents);
    std::string line;
    std::getline(lines, line);
    record->show = std::stoi(line);
    std::getline(lines, record->commandLine);
    while (std::getline(lines, line)) record->arguments.push_back(line);
    DeleteFileA(file.c_str());
    return true;
  }

  TempFolder folder;
  std::string startDirectory;
};

TEST_F(ShellTest, ProgramsAreOpenedByTheirPath) {
  struct Case {
    const char* function;
    const char* name;
    int show;
  };
  for (const Case& c : {Case{"DllOpenFileAbsolut", "absolute program.exe", SW_SHOWMAXIMIZED},
                        Case{"DllOpenInternet", "target.exe", SW_SHOW}}) {
    std::string program = folder.File(c.name);
    PlaceRecorder(program);
    EXPECT_EQ(Call(c.function, Text(program)), IntToVar(1)) << c.function;
    Record record;
    ASSERT_TRUE(WaitForRecord(program, &record)) << c.function << " started nothing";
    EXPECT_EQ(record.show, c.show) << c.function;
    EXPECT_TRUE(record.arguments.empty()) << c.function << ": " << record.commandLine;
  }
}

TEST_F(ShellTest, LocalNamesAreJoinedToTheCurrentDirectory) {
  ASSERT_TRUE(CreateDirectoryA(folder.File("sub").c_str(), nullptr));
  ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
  for (const char* name : {"local program.exe", "sub\\inner.exe"}) {
    std::string program = folder.File(name);
    PlaceRecorder(program);
    EXPECT_EQ(Call("DllOpenFileLocal", Text(name)), IntToVar(1));
    Record record;
    ASSERT_TRUE(WaitForRecord(program, &record)) << name << " was not started";
    EXPECT_EQ(record.show, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(record.arguments.empty()) << record.commandLine;
  }
}

TEST_F(ShellTest, AtADriveRootTheBackslashIsStillAdded) {
  // The current directory C:\ ends in a backslash of its own; the joined
  // path C:\\name still names the file in the root.
  std::string name = "toolvane_root_" + std::to_string(GetCurrentProcessId()) + ".exe";
  std::string program = "C:\\" + name;
  PlaceRecorder(program);
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
  EXPECT_EQ(Call("DllOpenFileLocal", Text(name)), IntToVar(1));
  Record record;
  bool started = WaitForRecord(program, &record);
  SetCurrentDirectoryA(startDirectory.c_str());
  // The program file can go once the recorder has ended.
  WaitUntil([&] { return DeleteFileA(program.c_str()) != FALSE; });
  ASSERT_TRUE(started) << name << " in the root was not started";
  EXPECT_EQ(record.show, SW_SHOWMAXIMIZED);
}

TEST_F(ShellTest, WhatCannotBeOpenedStillGivesOne) {
  ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
  const std::pair<const char*, std::string> cases[] = {
      {"DllOpenInternet", folder.File("missing.exe")},
      {"DllOpenFileAbsolut", folder.File("missing document.pdf")},
      {"DllOpenFileAbsolut", folder.path() + "\\no folder\\x.exe"},
      {"DllOpenFileLocal", "missing.exe"},
  };
  for (const auto& [function, target] : cases) {
    EXPECT_EQ(Call(function, Text(target)), IntToVar(1)) << function << " " << target;
  }
}

TEST_F(ShellTest, NothingIsOpenedForAJoinedPathBeyondItsBuffer) {
  ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
  std::string program = folder.File("cut.exe");
  PlaceRecorder(program);
  // Cut to 511 characters, the path would name cut.exe and the spaces that
  // the system drops from the end of a file name.
  EXPECT_EQ(Call("DllOpenFileLocal", Text("cut.exe" + std::string(600, ' '))), IntToVar(1));
  // A program opened afterwards has written down its start: the cut path,
  // had it been opened, would have been started before it.
  std::string witness = folder.File("witness.exe");
  PlaceRecorder(witness);
  EXPECT_EQ(Call("DllOpenFileLocal", Text("witness.exe")), IntToVar(1));
  Record record;
  ASSERT_TRUE(WaitForRecord(witness, &record));
  // Had it been started, it would run until its record was in place.
  ASSERT_TRUE(WaitUntil([] { return !ProgramRuns("cut.exe"); }));
  EXPECT_FALSE(FileExists(program + ".txt"));
}

// An address too long for the memory left cannot even be quoted: the
// function answers 0 and nothing is started, instead of failing into the
// engine. (No browser can start: the quoting fails before the shell is asked.)
TEST_F(ShellTest, AnAddressTooLongForTheMemoryLeftGivesZero) {
  const int32_t address = Text(std::string(64 << 20, 'w'));
  AddressSpaceSqueeze squeeze(16 << 20);
  EXPECT_EQ(Call("DllOpenInternetExplorer", address), 0);
}

}  // namespace
