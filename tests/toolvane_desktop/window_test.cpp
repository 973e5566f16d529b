// Tests on a text's first character, the engine window's position, state
// and title, and help files, called as the scripts call them.
#include <windows.h>

#include <string>

#include "plugin_fixture.h"

namespace {

using namespace testing_support;

// Checks the plugin's character tests and its window, title and help functions by calling them as
// a script does, then asking Windows about the engine window or reading the result string. That
// string has room for 2048 bytes, more than any title used here, so a shortened title was cut by
// the plugin and not by the string. Tests that depend on the window's position or state show it
// first.
class DesktopTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    host->DefineString("DllReceiveStr1", "untouched", 2048);
  }
};

struct FirstCharCase {
  const char* text;
  int lower, upper, alpha, alphaNum;
};

TEST_F(DesktopTest, TextTestsLookAtTheFirstCharacterOnly) {
  // The second letter often has the opposite case, so a function that looked beyond the first
  // character would give itself away: "aB" is lower and not upper. The hex escapes end at the "t",
  // which is no hex digit; a letter from a to f there would be read as part of the escape.
  const FirstCharCase cases[] = {
      {"aB", 1, 0, 1, 1}, {"Ab", 0, 1, 1, 1}, {"7x", 0, 0, 0, 1}, {"", 0, 0, 0, 0},
      {" a", 0, 0, 0, 0}, {"-", 0, 0, 0, 0},  {"\xe9t\xe9", 1, 0, 1, 1},  // é in code page 1252
      {"\xc9t\xe9", 0, 1, 1, 1}};
  for (const FirstCharCase& c : cases) {
    EXPECT_EQ(Call("DllIsStringLower", Text(c.text)), IntToVar(c.lower)) << c.text;
    EXPECT_EQ(Call("DllIsStringUpper", Text(c.text)), IntToVar(c.upper)) << c.text;
    EXPECT_EQ(Call("DllIsStringAlpha", Text(c.text)), IntToVar(c.alpha)) << c.text;
    EXPECT_EQ(Call("DllIsStringAlphaNum", Text(c.text)), IntToVar(c.alphaNum)) << c.text;
  }
}

// True when `upper` lies above `lower` in the z-order of top-level windows.
bool IsAbove(HWND upper, HWND lower) {
  // Walks down the z-order from the window below `upper`; reaching the end without meeting
  // `lower`, or passing the same window twice, gives false.
  for (HWND w = GetWindow(upper, GW_HWNDNEXT); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == lower) return true;
  }
  return false;
}

TEST_F(DesktopTest, RepositionMovesTheWindowToTheTop) {
  host->ShowEngineWindow(320, 240);
  HWND engine = host->Window();
  RECT before;
  GetWindowRect(engine, &before);
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                               200, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // Without this the last z-order check could pass although the call had raised nothing.
  ASSERT_TRUE(IsAbove(other, engine));

  // Script numbers count in 1024ths: -20.2 is about -20685, and shifting that right by 10 bits
  // gives -21, where a division would give -20. For 100.7 both give 100.
  EXPECT_EQ(Call("DllRepositionWindow", host::FloatToVar(100.7), host::FloatToVar(-20.2)),
            IntToVar(1));
  RECT after;
  GetWindowRect(engine, &after);
  EXPECT_EQ(after.left, 100);
  EXPECT_EQ(after.top, -21) << "integer parts by arithmetic shift";
  EXPECT_EQ(after.right - after.left, before.right - before.left) << "the size stays";
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  EXPECT_TRUE(IsAbove(engine, other));
  DestroyWindow(other);
}

TEST_F(DesktopTest, MinimizeIconisesTheEngineWindow) {
  host->ShowEngineWindow(320, 240);
  // Makes sure that the iconic state seen below comes from the call.
  ASSERT_FALSE(IsIconic(host->Window()));
  EXPECT_EQ(Call("DllMinimizeWindow"), IntToVar(1));
  EXPECT_TRUE(IsIconic(host->Window()));
}

TEST_F(DesktopTest, TitlesAreSetAndRead) {
  EXPECT_EQ(Call("DllSetTitle", Text("Bowling Night")), IntToVar(1));
  char title[64];
  GetWindowTextA(host->Window(), title, sizeof title);
  EXPECT_STREQ(title, "Bowling Night");
  EXPECT_EQ(Call("DllGetTitle"), IntToVar(1));
  EXPECT_EQ(host->Text("DllReceiveStr1"), "Bowling Night");

  // An empty title has length 0 but must still be written, replacing "Bowling Night" in the result
  // string.
  EXPECT_EQ(Call("DllSetTitle", Text("")), IntToVar(1));
  Call("DllGetTitle");
  EXPECT_EQ(host->Text("DllReceiveStr1"), "");

  // Set through Windows and not through DllSetTitle, so only the reading side can shorten the 600
  // characters.
  SetWindowTextA(host->Window(), std::string(600, 't').c_str());
  Call("DllGetTitle");
  EXPECT_EQ(host->Text("DllReceiveStr1"), std::string(511, 't'))
      << "the title buffer holds 511 characters";
}

TEST_F(DesktopTest, AMissingHelpFileStillGivesOne) {
  TempFolder folder;
  // Nothing is created in the new folder, so the path names no file; the answer 1 therefore does
  // not tell a script that help was opened.
  EXPECT_EQ(Call("DllOpenHelpFile", Text(folder.File("missing.chm"))), IntToVar(1));
  EXPECT_EQ(Call("DllOpenHelpFile", Text("")), IntToVar(1));
}

}  // namespace
