// The scripts' message box, answered by the test: a CBT hook on the script
// thread looks at each box as it becomes active (owner, caption, text,
// buttons, icon) and answers it with a button or the Escape key.
#include <windows.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "plugin_fixture.h"

namespace {

using namespace testing_support;

// What the hook saw of the box, and how it answers.
struct SeenBox {
  HWND owner = nullptr;
  std::string caption;
  std::vector<std::string> texts;  // of every child window
  std::set<int> buttons;           // the visible buttons' ids
  HICON icon = nullptr;            // the visible icon, if any
};

struct BoxAnswer {
  int command = IDOK;  // posted as the box's WM_COMMAND
  bool escape = false;  // press Escape instead
};

SeenBox seen;
BoxAnswer answer;
int boxesShown = 0;

BOOL CALLBACK LookAtChild(HWND child, LPARAM) {
  char text[256] = {}, kind[32] = {};
  GetWindowTextA(child, text, sizeof text);
  GetClassNameA(child, kind, sizeof kind);
  seen.texts.push_back(text);
  bool visible = (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) != 0;
  if (!visible) return TRUE;
  if (lstrcmpiA(kind, "Button") == 0) seen.buttons.insert(GetDlgCtrlID(child));
  if (lstrcmpiA(kind, "Static") == 0) {
    HICON icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
    if (icon != nullptr) seen.icon = icon;
  }
  return TRUE;
}

LRESULT CALLBACK AnswerBoxes(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    HWND box = reinterpret_cast<HWND>(wparam);
    char kind[32] = {};
    GetClassNameA(box, kind, sizeof kind);
    if (lstrcmpA(kind, "#32770") == 0) {
      ++boxesShown;
      seen = SeenBox{};
      seen.owner = GetWindow(box, GW_OWNER);
      char caption[256] = {};
      GetWindowTextA(box, caption, sizeof caption);
      seen.caption = caption;
      EnumChildWindows(box, LookAtChild, 0);
      if (answer.escape) {
        PostMessageA(box, WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessageA(box, WM_KEYUP, VK_ESCAPE, 0);
      } else {
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer.command, BN_CLICKED), 0);
      }
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

class MessageBoxTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    host->ShowEngineWindow(320, 240);
    hook = SetWindowsHookExA(WH_CBT, AnswerBoxes, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    boxesShown = 0;
  }
  void TearDown() override {
    UnhookWindowsHookEx(hook);
    PluginTest::TearDown();
  }
  // Shows a box with the scripts' codes; the script's answer code.
  int32_t Show(var iconCode, var buttonCode, BoxAnswer given) {
    answer = given;
    return VarToInt(Call("DllMessageBox", Text("Save the game?"), Text("Bowling"), iconCode,
                         buttonCode));
  }
  HHOOK hook = nullptr;
};

TEST_F(MessageBoxTest, TheBoxIsOwnedByTheEngineWindowAndShowsTheTexts) {
  EXPECT_EQ(Show(IntToVar(0), IntToVar(0), {IDOK}), 6);
  EXPECT_EQ(boxesShown, 1);
  EXPECT_EQ(seen.owner, host->Window());
  EXPECT_EQ(seen.caption, "Bowling");
  EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), "Save the game?"), seen.texts.end());
}

struct ButtonCase {
  var code;
  std::vector<std::pair<int, int32_t>> buttons;  // each button's id and answer code
};

TEST_F(MessageBoxTest, ButtonCodesChooseTheButtonsAndEachAnswerHasItsCode) {
  const std::pair<int, int32_t> ok{IDOK, 6}, cancel{IDCANCEL, 2}, retry{IDRETRY, 7},
      yes{IDYES, 9}, no{IDNO, 5};
  const ButtonCase cases[] = {
      {IntToVar(0), {ok}},
      {IntToVar(1), {ok, cancel}},
      {IntToVar(2), {retry, cancel}},
      {IntToVar(3), {yes, no}},
      {host::FloatToVar(3.9), {yes, no}},  // the integer part
      {IntToVar(4), {yes, no, cancel}},
      {IntToVar(7), {ok}},
      {IntToVar(-1), {ok}},
  };
  for (const ButtonCase& c : cases) {
    std::set<int> expected;
    for (const auto& button : c.buttons) expected.insert(button.first);
    for (const auto& [id, code] : c.buttons) {
      EXPECT_EQ(Show(IntToVar(9), c.code, {id}), code)
          << "button code " << c.code / 1024.0 << ", button " << id;
      EXPECT_EQ(seen.buttons, expected) << "button code " << c.code / 1024.0;
    }
  }
}

TEST_F(MessageBoxTest, IconCodesChooseTheIcon) {
  HICON exclamation = LoadIcon(nullptr, IDI_EXCLAMATION);
  HICON information = LoadIcon(nullptr, IDI_INFORMATION);
  HICON question = LoadIcon(nullptr, IDI_QUESTION);
  HICON stop = LoadIcon(nullptr, IDI_HAND);
  const std::pair<int, HICON> cases[] = {
      {0, exclamation}, {1, exclamation}, {2, information}, {3, information}, {4, question},
      {5, stop},        {6, stop},        {7, stop},        {8, nullptr},     {9, nullptr},
      {-1, nullptr}};
  for (const auto& [code, icon] : cases) {
    EXPECT_EQ(Show(IntToVar(code), IntToVar(0), {IDOK}), 6);
    EXPECT_EQ(seen.icon, icon) << "icon code " << code;
  }
}

TEST_F(MessageBoxTest, EscapeCancelsABoxWithCancel) {
  EXPECT_EQ(Show(IntToVar(4), IntToVar(4), {IDOK, true}), 2);
  EXPECT_EQ(Show(IntToVar(4), IntToVar(1), {IDOK, true}), 2);
  EXPECT_EQ(Show(IntToVar(4), IntToVar(2), {IDOK, true}), 2);
}

TEST_F(MessageBoxTest, EverySystemAnswerHasItsCode) {
  // The box ends with the command it receives, also Abort and Ignore, which
  // no button code offers.
  const std::pair<int, int32_t> cases[] = {{IDABORT, 1}, {IDCANCEL, 2}, {IDIGNORE, 4},
                                           {IDNO, 5},    {IDOK, 6},     {IDRETRY, 7},
                                           {IDYES, 9}};
  for (const auto& [command, code] : cases) {
    EXPECT_EQ(Show(IntToVar(9), IntToVar(0), {command}), code) << "system answer " << command;
  }
}

TEST_F(MessageBoxTest, ABoxThatCannotBeShownGivesMinusOne) {
  host->Interface()->state->mainWindow = reinterpret_cast<void*>(0x7ff0);  // no window
  EXPECT_EQ(Show(IntToVar(0), IntToVar(0), {IDOK}), -1);
  EXPECT_EQ(boxesShown, 0);
  host->Interface()->state->mainWindow = host->Window();
}

}  // namespace
