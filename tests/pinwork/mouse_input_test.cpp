// The mouse and the engine window as the scripts read them, with real
// input: the test moves the system cursor and sends mouse input. Moves of
// up to 6 pixels an axis are not accelerated; longer ones may be.
#include <windows.h>

#include <cstdlib>

#include "plugin_fixture.h"

namespace {

using namespace testing_support;
using host::FloatToVar;

// Compared with the logged message character by character.
constexpr char kCreateError[] = "Create DirectInput mouse Error";

// The cursor, the focus and the sent input belong to the whole desktop, so a hand on the mouse or
// another window coming to the front during a run changes the results.
class MouseInputTest : public PluginTest {
 protected:
  // The tests count on this 800 by 600 client area, for instance when they take (400, 300) as its
  // middle.
  void SetUp() override {
    PluginTest::SetUp();
    ShowEngineWindow(800, 600);
    vec = host->DefineVariable("mouse_vec", 0, 3);
    rect = host->DefineVariable("win_rec", 0, 4);
  }
  // The mouse is released while the engine window still exists, and the base class comes last. A
  // window the test has already destroyed may still be in the list; DestroyWindow then merely
  // fails.
  void TearDown() override {
    Call("DLLFreeDirectInput");
    for (HWND window : windows) DestroyWindow(window);
    PluginTest::TearDown();
  }
  // The short pump lets the messages caused by the change of focus and size be handled before the
  // test goes on.
  void ShowEngineWindow(int width, int height) {
    host->ShowEngineWindow(width, height);
    SetForegroundWindow(host->Window());
    SetFocus(host->Window());
    Pump(20);
  }
  // With WS_CHILD, x and y count from the parent's client area; for a popup they are screen
  // coordinates. The window is listed for TearDown, so the caller need not destroy it.
  HWND NewWindow(DWORD style, HWND parent, int x, int y) {
    HWND window = CreateWindowExA(0, "STATIC", "", style | WS_VISIBLE, x, y, 100, 100, parent,
                                  nullptr, nullptr, nullptr);
    windows.push_back(window);
    return window;
  }
  // SetCursorPos wants screen coordinates, while the tests think in client coordinates of the
  // engine window.
  void MoveCursorTo(int clientX, int clientY) {
    POINT point{clientX, clientY};
    ClientToScreen(host->Window(), &point);
    SetCursorPos(point.x, point.y);
  }
  // Handles this thread's messages for at least `ms`, with one pass even for 0. The unsigned
  // difference of tick counts stays right when the counter wraps.
  static void Pump(DWORD ms) {
    DWORD start = GetTickCount();
    do {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      Sleep(5);
    } while (GetTickCount() - start < ms);
  }
  // Without the absolute flag dx and dy are a relative move, positive to the right and down.
  // Button events leave them at 0.
  static void SendMouse(DWORD flags, int dx = 0, int dy = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
  }
  // Motion summed over readings until it reaches `want` or time runs out
  // (input reaches DirectInput a moment after it was sent).
  POINT ReadMotion(POINT want, DWORD ms = 2000) {
    POINT sum{0, 0};
    DWORD start = GetTickCount();
    // A reading returns the motion since the one before, so a move that arrives in pieces has to
    // be summed. The signs of `want` do not matter: for {12, 6} a sum of (4, -2) goes on and (12,
    // -6) ends the loop. At least one reading is taken.
    do {
      Pump(10);
      EXPECT_EQ(Call("DLLset_mouse_bg", Arg(vec)), IntToVar(1));
      sum.x += VarToInt(vec[0]);
      sum.y += VarToInt(vec[1]);
    } while ((std::abs(sum.x) < std::abs(want.x) || std::abs(sum.y) < std::abs(want.y)) &&
             GetTickCount() - start < ms);
    return sum;
  }
  // A mouse with the cursor mid-window and no motion pending.
  void CreateMouse() {
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_EQ(Call("DLLcreate_DImouse"), IntToVar(1));
    MoveCursorTo(400, 300);
    ReadMotion({0, 0}, 100);
  }
  // Gives the vector a known content, so that a call that writes nothing is noticed.
  void FillVector(var value) {
    for (int i = 0; i < 3; ++i) vec[i] = value;
  }

  var* vec = nullptr;
  var* rect = nullptr;
  std::vector<HWND> windows;
};

// ---------------------------------------------------------------- window

TEST_F(MouseInputTest, ClientRectangleIsTopLeftBottomRight) {
  const struct {
    int width, height;
  } sizes[] = {{800, 600}, {640, 480}, {321, 199}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    ShowEngineWindow(size.width, size.height);
    EXPECT_EQ(Call("DLLget_APIwin_rec", Arg(rect)), 0);
    EXPECT_EQ(rect[0], 0);
    EXPECT_EQ(rect[1], 0);
    // The order differs from a Win32 RECT, which has left before top and right before bottom. For
    // 800x600 the last two entries are 600 and 800.
    EXPECT_EQ(rect[2], IntToVar(size.height));
    EXPECT_EQ(rect[3], IntToVar(size.width));
  }
}

TEST_F(MouseInputTest, ClientRectangleOfNoWindowIsEmpty) {
  host->DirectX()->mainWindow = nullptr;
  // Old values in the four entries show that the call writes zeros and does not just return.
  for (int i = 0; i < 4; ++i) rect[i] = IntToVar(9);
  EXPECT_EQ(Call("DLLget_APIwin_rec", Arg(rect)), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rect[i], 0) << i;
}

// Reading the position pushes it into a history of two, and the force is the newer entry minus the
// older. From (0, 0) to (100, 200) that is (100, 200); from there to (130, 180) it is (30, -20).
TEST_F(MouseInputTest, ForceIsTheMoveBetweenTheLastTwoPositions) {
  FillVector(IntToVar(9));
  EXPECT_EQ(Call("DLLget_APImouse_force", Arg(vec)), 0);
  EXPECT_EQ(vec[0], 0) << "no position read yet: both entries at (0, 0)";
  EXPECT_EQ(vec[1], 0);

  MoveCursorTo(100, 200);
  EXPECT_EQ(Call("DLLget_APImouse_pos", Arg(vec)), 0);
  EXPECT_EQ(vec[0], IntToVar(100));
  EXPECT_EQ(vec[1], IntToVar(200));
  EXPECT_EQ(Call("DLLget_APImouse_force", Arg(vec)), 0);
  EXPECT_EQ(vec[0], IntToVar(100)) << "the history starts at (0, 0)";
  EXPECT_EQ(vec[1], IntToVar(200));

  MoveCursorTo(130, 180);
  Call("DLLget_APImouse_pos", Arg(vec));
  EXPECT_EQ(vec[0], IntToVar(130));
  EXPECT_EQ(vec[1], IntToVar(180));
  // Asking for the force leaves the history as it is, so the second answer equals the first.
  for (int again = 0; again < 2; ++again) {
    FillVector(0);
    Call("DLLget_APImouse_force", Arg(vec));
    EXPECT_EQ(vec[0], IntToVar(30));
    EXPECT_EQ(vec[1], IntToVar(-20));
  }
}

TEST_F(MouseInputTest, CursorOutsideTheClientAreaIsWrittenAsItIs) {
  // Windows keeps the cursor on the screen, so the screen has to reach past these points on both
  // sides of the client area.
  const struct {
    int x, y;
  } points[] = {{-3, -5}, {850, 640}, {-1, 300}};
  for (const auto& point : points) {
    SCOPED_TRACE(::testing::Message() << point.x << "," << point.y);
    MoveCursorTo(point.x, point.y);
    Call("DLLget_APImouse_pos", Arg(vec));
    EXPECT_EQ(vec[0], IntToVar(point.x));
    EXPECT_EQ(vec[1], IntToVar(point.y));
  }
  // The last two positions read were (850, 640) and (-1, 300), which gives (-851, -340).
  Call("DLLget_APImouse_force", Arg(vec));
  EXPECT_EQ(vec[0], IntToVar(-1 - 850));
  EXPECT_EQ(vec[1], IntToVar(300 - 640));
}

TEST_F(MouseInputTest, ButtonsAnswerInsideTheirEdgesOnly) {
  // Button 1 takes x from 85 to below 107 and y from 515 to below 537. Button 2 takes 221 to 243
  // across and 514 to 536 down, so its top edge lies one pixel higher. 84.99 is still outside: the
  // position is not rounded up to 85.
  const struct {
    double x, y;
    int button;
  } cases[] = {{84, 520, 0},   {85, 520, 1},       {106.9, 536.9, 1}, {107, 520, 0},
               {85, 514, 0},   {85, 515, 1},       {85, 537, 0},      {220, 520, 0},
               {221, 514, 2},  {243, 514, 2},      {243, 536, 2},     {244, 520, 0},
               {221, 513, 0},  {150, 520, 0},      {-85, -520, 0},    {84.99, 520, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    vec[0] = FloatToVar(c.x);
    vec[1] = FloatToVar(c.y);
    EXPECT_EQ(Call("DLLcheck_mouse_button", Arg(vec)), IntToVar(c.button));
  }
}

TEST_F(MouseInputTest, FocusIsTheEngineWindowsOnly) {
  SetFocus(host->Window());
  EXPECT_EQ(Call("DLLcheck_ActiveWin"), IntToVar(1));
  SetFocus(NewWindow(WS_POPUP, nullptr, 850, 650));
  EXPECT_EQ(Call("DLLcheck_ActiveWin"), 0);
  SetFocus(NewWindow(WS_CHILD, host->Window(), 0, 0));
  EXPECT_EQ(Call("DLLcheck_ActiveWin"), 0) << "a child of the engine window is not it";
  SetFocus(host->Window());
  EXPECT_EQ(Call("DLLcheck_ActiveWin"), IntToVar(1));

  // Focus and main window are both null here, and a bare comparison of the two handles would call
  // them equal.
  SetFocus(nullptr);
  host->DirectX()->mainWindow = nullptr;
  EXPECT_EQ(Call("DLLcheck_ActiveWin"), 0) << "no focus is not the focus of no window";
}

// ---------------------------------------------------------------- DirectInput

TEST_F(MouseInputTest, MotionIsTheMouseMoveSinceTheLastRead) {
  CreateMouse();
  const struct {
    int dx, dy;
  } moves[] = {{5, -3}, {-6, 6}, {0, 2}, {1, 0}};
  for (const auto& move : moves) {
    SCOPED_TRACE(::testing::Message() << move.dx << "," << move.dy);
    SendMouse(MOUSEEVENTF_MOVE, move.dx, move.dy);
    POINT motion = ReadMotion({move.dx, move.dy});
    EXPECT_EQ(motion.x, move.dx);
    EXPECT_EQ(motion.y, move.dy);
  }
  // Several moves between two reads add up.
  for (int i = 0; i < 3; ++i) SendMouse(MOUSEEVENTF_MOVE, 4, -2);
  // Gives the three moves time to arrive before the first reading, so that they have to add up to
  // 3 * 4 and 3 * -2.
  Pump(100);
  POINT motion = ReadMotion({12, 6});
  EXPECT_EQ(motion.x, 12);
  EXPECT_EQ(motion.y, -6);
}

TEST_F(MouseInputTest, LongMovesKeepTheirDirection) {
  CreateMouse();
  SendMouse(MOUSEEVENTF_MOVE, 20, -15);
  POINT motion = ReadMotion({20, 15});
  // Just a lower bound is known for a long move, so the test checks direction and least length.
  EXPECT_GE(motion.x, 20);  // the system may accelerate a long move
  EXPECT_LE(motion.y, -15);
  SendMouse(MOUSEEVENTF_MOVE, -20, 0);
  motion = ReadMotion({20, 0});
  EXPECT_LE(motion.x, -20);
  EXPECT_EQ(motion.y, 0);
}

TEST_F(MouseInputTest, MotionGoesOnWhileTheEngineWindowIsInTheBackground) {
  CreateMouse();
  HWND other = NewWindow(WS_POPUP, nullptr, 850, 650);
  // The middle of the popup, which covers 850 to 950 by 650 to 750. The click gives it the latest
  // input, one of the conditions under which Windows lets a process change the foreground window.
  SetCursorPos(900, 700);
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  SendMouse(MOUSEEVENTF_LEFTUP);
  Pump(100);
  SetForegroundWindow(other);
  SetFocus(other);
  // If the engine window still had the focus, the motion below would say nothing about the
  // background.
  ASSERT_EQ(Call("DLLcheck_ActiveWin"), 0);
  MoveCursorTo(400, 300);
  ReadMotion({0, 0}, 100);

  SendMouse(MOUSEEVENTF_MOVE, 3, 4);
  POINT motion = ReadMotion({3, 4});
  EXPECT_EQ(motion.x, 3);
  EXPECT_EQ(motion.y, 4);
}

TEST_F(MouseInputTest, NoMouseReadsAsNoMotion) {
  // The 7s tell zeros written by the call from entries it leaves alone.
  FillVector(IntToVar(7));
  EXPECT_EQ(Call("DLLset_mouse_bg", Arg(vec)), 0) << "before creation";
  EXPECT_EQ(vec[0], 0);
  EXPECT_EQ(vec[1], 0);
  EXPECT_EQ(vec[2], IntToVar(7)) << "only two values are written";

  ASSERT_EQ(Call("DLLcreate_DImouse"), IntToVar(1));
  EXPECT_EQ(Call("DLLFreeDirectInput"), 0);
  FillVector(IntToVar(7));
  // There is real motion to report, so the zeros below come from the released mouse and not from a
  // mouse at rest.
  SendMouse(MOUSEEVENTF_MOVE, 3, 3);
  Pump(50);
  EXPECT_EQ(Call("DLLset_mouse_bg", Arg(vec)), 0) << "after release";
  EXPECT_EQ(vec[0], 0);
  EXPECT_EQ(vec[1], 0);
}

TEST_F(MouseInputTest, ReleaseIsSafeTwiceAndBeforeCreation) {
  EXPECT_EQ(Call("DLLFreeDirectInput"), 0);
  EXPECT_EQ(Call("DLLFreeDirectInput"), 0);
  CreateMouse();
  EXPECT_EQ(Call("DLLFreeDirectInput"), 0);
  EXPECT_EQ(Call("DLLFreeDirectInput"), 0);
  // And the mouse can be made again.
  CreateMouse();
  SendMouse(MOUSEEVENTF_MOVE, 2, 1);
  POINT motion = ReadMotion({2, 1});
  EXPECT_EQ(motion.x, 2);
  EXPECT_EQ(motion.y, 1);
  // Neither the releases without a mouse nor the second creation may have shown a message.
  EXPECT_TRUE(host->Messages().empty());
}

TEST_F(MouseInputTest, CreatingAgainReplacesTheMouse) {
  CreateMouse();
  // Created again without a release between. The exact sums below show that a move is counted
  // once, not once per creation.
  CreateMouse();
  SendMouse(MOUSEEVENTF_MOVE, -2, 5);
  POINT motion = ReadMotion({2, 5});
  EXPECT_EQ(motion.x, -2);
  EXPECT_EQ(motion.y, 5);
}

TEST_F(MouseInputTest, WindowThatRefusesTheMouseShowsTheMessageEachTime) {
  // A handle that was valid and no longer names a window.
  HWND gone = NewWindow(WS_POPUP, nullptr, 0, 0);
  DestroyWindow(gone);
  const struct {
    const char* name;
    // DirectInput accepts only a top-level window of the process for its cooperative level, which
    // rules out both of these.
    HWND window;
  } refusing[] = {{"child window", NewWindow(WS_CHILD, host->Window(), 0, 0)},
                  {"destroyed window", gone}};
  for (const auto& bad : refusing) {
    SCOPED_TRACE(bad.name);
    host->ClearLogs();
    host->DirectX()->mainWindow = bad.window;
    // The first failure must not silence the second, hence two equal messages in the log.
    EXPECT_EQ(Call("DLLcreate_DImouse"), 0);
    EXPECT_EQ(Call("DLLcreate_DImouse"), 0);
    EXPECT_EQ(host->Messages(), (std::vector<std::string>{kCreateError, kCreateError}));
    // A creation that fails at the window still leaves a device that can be read, so the 1 here
    // does not mean that creation worked. The release below clears it for the next case.
    EXPECT_EQ(Call("DLLset_mouse_bg", Arg(vec)), IntToVar(1)) << "the device stays";
    EXPECT_EQ(Call("DLLFreeDirectInput"), 0);
    EXPECT_EQ(Call("DLLset_mouse_bg", Arg(vec)), 0) << "until it is released";
  }
  host->ClearLogs();
  // With the proper window back, creation works again: the failed attempts leave nothing in its
  // way.
  host->DirectX()->mainWindow = host->Window();
  CreateMouse();
  EXPECT_TRUE(host->Messages().empty());
}

}  // namespace
