// The mouse and the engine window as the scripts read them: relative motion
// from the plug-in's own DirectInput 8 mouse, the cursor in the window's
// client area and its stroke, the client size, the two screen buttons and
// the focus. Vectors are script-owned var values passed by address.
#pragma once

#include <cstdint>

#include "script_result.h"

namespace pinwork {

// DirectInput mouse (direct_input_mouse.cpp).
engine::var CreateDirectInputMouse();
engine::var ReadMouseMotion(engine::var* motion);
engine::var FreeDirectInput();

// Window and cursor (window_input.cpp).
engine::var GetClientRectangle(engine::var* values);
engine::var GetCursorPosition(engine::var* position);
engine::var GetCursorForce(engine::var* force);
engine::var CheckScreenButton(const engine::var* point);
engine::var CheckEngineWindowFocus();

}  // namespace pinwork
