// The cursor, client rectangle and focus of the engine's main window.
#include <windows.h>

#include "cursor_history.h"
#include "engine_binding.h"
#include "mouse_input.h"
#include "screen_buttons.h"

namespace pinwork {
namespace {

using engine::IntToVar;
using engine::VarToInt;

CursorHistory cursorHistory;

HWND EngineWindow() {
  const engine::DirectXRecord* directx = engine::KeptDirectX();
  return directx == nullptr ? nullptr : static_cast<HWND>(directx->mainWindow);
}

}  // namespace

engine::var GetClientRectangle(engine::var* values) {
  RECT client{};  // stays zero when the window cannot be read
  GetClientRect(EngineWindow(), &client);
  if (values != nullptr) {
    // The scripts' order: top, left, bottom, right.
    values[0] = IntToVar(client.top);
    values[1] = IntToVar(client.left);
    values[2] = IntToVar(client.bottom);
    values[3] = IntToVar(client.right);
  }
  return engine::kNothing;
}

engine::var GetCursorPosition(engine::var* position) {
  POINT cursor{};
  if (GetCursorPos(&cursor)) {
    ScreenToClient(EngineWindow(), &cursor);
  } else {
    cursor = POINT{};
  }
  if (position != nullptr) {
    position[0] = IntToVar(cursor.x);
    position[1] = IntToVar(cursor.y);
  }
  cursorHistory.Record({cursor.x, cursor.y});
  return engine::kNothing;
}

engine::var GetCursorForce(engine::var* force) {
  CursorPoint stroke = cursorHistory.Force();
  if (force != nullptr) {
    force[0] = IntToVar(stroke.x);
    force[1] = IntToVar(stroke.y);
  }
  return engine::kNothing;
}

engine::var CheckScreenButton(const engine::var* point) {
  if (point == nullptr) return engine::kNothing;
  return IntToVar(ScreenButtonAt(VarToInt(point[0]), VarToInt(point[1])));
}

engine::var CheckEngineWindowFocus() {
  HWND window = EngineWindow();
  // With no window, a thread without focus must not read as focused.
  return window != nullptr && GetFocus() == window ? engine::kDone : engine::kNothing;
}

}  // namespace pinwork
