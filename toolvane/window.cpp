// Position, state and title of the engine window. The system's answers are
// not passed on: the scripts are always told 1.
#include <windows.h>

#include "desktop.h"
#include "engine_window.h"
#include "result_strings.h"

namespace toolvane {
namespace {
constexpr int kTitleSize = 512;
char title[kTitleSize];  // reused by every GetTitle
}  // namespace

engine::var MinimizeWindow() {
  ShowWindow(EngineWindow(), SW_MINIMIZE);
  return kDone;
}

engine::var RepositionWindow(int32_t x, int32_t y) {
  // Without SWP_NOZORDER the window also comes to the top.
  SetWindowPos(EngineWindow(), HWND_TOP, x, y, 0, 0, SWP_NOSIZE);
  return kDone;
}

engine::var SetTitle(const char* text) {
  SetWindowTextA(EngineWindow(), text);
  return kDone;
}

engine::var GetTitle() {
  title[0] = '\0';  // no window: an empty title
  GetWindowTextA(EngineWindow(), title, kTitleSize);
  SetReceiveStr1(title);
  return kDone;
}

}  // namespace toolvane
