// The waits the tests share. A started program's record is read whole even
// while the program that renamed it into place still holds it for
// deleting, as Wine's rename does for a moment.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "plugin_fixture.h"
#include "waiting.h"

namespace {

using namespace testing_support;

// Checks the shared waits against real files in a temporary folder and against the running
// processes. Two tests put this record in place, one before the wait begins and one from a second
// thread during it, and compare what is read with the whole text. The others look at the answers
// for a file and a program that do not exist.
constexpr char kRecord[] = "2\n\"game.rpf\" -nx 80\n";

TEST(WaitForFileContents, ReadsAFileStillHeldOpenForDeleting) {
  TempFolder folder;
  const std::string path = folder.File("record.txt");
  WriteWholeFile(path, kRecord);
  // While a handle with DELETE access is open, Windows refuses any opener that does not itself
  // share deletion, so the reader must pass FILE_SHARE_DELETE to succeed here.
  HANDLE renamer = CreateFileA(path.c_str(), DELETE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(renamer, INVALID_HANDLE_VALUE);
  std::string contents;
  EXPECT_TRUE(WaitForFileContents(path, &contents, 500));
  // Closed after the wait, so that the handle is held during the whole reading.
  CloseHandle(renamer);
  EXPECT_EQ(contents, kRecord);
}

TEST(WaitForFileContents, WaitsForAFileMovedIntoPlaceLater) {
  TempFolder folder;
  const std::string path = folder.File("record.txt");
  std::thread writer([&] {
    Sleep(100);
    // Written under another name and then renamed, so the awaited path never shows half a record.
    WriteWholeFile(path + ".part", kRecord);
    MoveFileExA((path + ".part").c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
  });
  std::string contents;
  EXPECT_TRUE(WaitForFileContents(path, &contents));
  // The thread uses the test's locals by reference and must end before they do; a std::thread
  // destroyed while joinable ends the program. The check above is therefore an EXPECT, which does
  // not leave the test early.
  writer.join();
  EXPECT_EQ(contents, kRecord);
}

TEST(WaitForFileContents, GivesUpOnAFileThatNeverComes) {
  TempFolder folder;
  std::string contents = "untouched";
  EXPECT_FALSE(WaitForFileContents(folder.File("never.txt"), &contents, 50));
  EXPECT_EQ(contents, "untouched");
}

TEST(ProgramRuns, FindsARunningProgramByItsFileName) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string name(self);
  // If there is no backslash, npos + 1 wraps to 0 and the whole name is kept.
  name = name.substr(name.find_last_of('\\') + 1);
  EXPECT_TRUE(ProgramRuns(name)) << name;
  EXPECT_FALSE(ProgramRuns("no such program.exe"));
}

}  // namespace
