// The result strings and codes that every Toolvane function shares, seen
// through functions that write "DllReceiveStr1".
#include <algorithm>

#include "file_test_support.h"

namespace {

using namespace testing_support;

class ResultStringsTest : public PluginTest {
 protected:
  int32_t Str(const std::string& text) { return Text(text, 128); }
  int Lookups(const std::string& name) const {
    return static_cast<int>(std::count(host->Errors().begin(), host->Errors().end(), name));
  }
  TempFolder folder;
};

TEST_F(ResultStringsTest, TheSecondTextReplacesTheFirstAndIsCutToTheBuffer) {
  host->DefineString("DllReceiveStr1", "", 32);
  WriteWholeFile(folder.File("a.txt"), std::string(40, 'x'));
  CurrentDirectoryScope inFolder(folder.path());
  EXPECT_EQ(Call("DllGetPath"), IntToVar(1));
  EXPECT_EQ(host->Text("DllReceiveStr1"), folder.path().substr(0, 31));
  int32_t h = Call("DllFOpen", Str("a.txt"), IntToVar(5), IntToVar(1));
  EXPECT_EQ(Call("DllReadString", h, IntToVar(40), 0), IntToVar(1));
  EXPECT_EQ(host->Text("DllReceiveStr1"), std::string(31, 'x')) << "40 characters, 31 fit";
  Call("DllFClose", h);
}

// The string is bound at its first text: a string defined later under the
// same name is never looked up, and every later text goes to the first one.
TEST_F(ResultStringsTest, TheStringIsLookedUpOnlyAtTheFirstText) {
  engine::ScriptString* first = host->DefineString("DllReceiveStr1", "", 256);
  CurrentDirectoryScope inFolder(folder.path());
  EXPECT_EQ(Call("DllGetPath"), IntToVar(1));
  host->RemoveObject("DllReceiveStr1");
  host->DefineString("DllReceiveStr1", "second", 256);
  EXPECT_EQ(Call("DllGetWindowsPath"), IntToVar(1));
  char windows[MAX_PATH] = {};
  GetWindowsDirectoryA(windows, MAX_PATH);
  EXPECT_EQ(std::string(first->chars), windows);
  EXPECT_EQ(host->Text("DllReceiveStr1"), "second");
}

TEST_F(ResultStringsTest, AMissingStringIsLookedUpOnceAndItsTextsDropped) {
  host->DefineString("DllReceiveStr2", "untouched", 32);
  EXPECT_EQ(Call("DllGetPath"), IntToVar(1));
  EXPECT_EQ(Call("DllGetWindowsPath"), IntToVar(1));
  EXPECT_EQ(Lookups("DllReceiveStr1"), 1);
  EXPECT_EQ(host->Text("DllReceiveStr2"), "untouched") << "written nowhere else";
}

TEST_F(ResultStringsTest, CodesReachTheScriptThroughIntToVarButTwoCopiesGiveAPlainOne) {
  EXPECT_EQ(Call("DllFClose", IntToVar(3)), -1024);
  EXPECT_EQ(Call("DllCopyFileRelToAbs", Str("none.txt"), Str(folder.File("x.txt"))), 1);
  EXPECT_EQ(Call("DllCopyFileAbsToAbs", Str("none.txt"), Str(folder.File("x.txt"))), 0);
}

}  // namespace
