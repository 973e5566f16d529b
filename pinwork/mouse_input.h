// The mouse and the engine window as the scripts read them: relative motion
// from the plug-in's own DirectInput 8 mouse, the cursor in the window's
// client area and its stroke, the client size, the two screen buttons and
// the focus. Vectors are script-owned var values passed by address.
#pragma once

#include <cstdint>

#include "var.h"

namespace pinwork {

// DirectInput mouse (direct_input_mouse.cpp).
int32_t CreateDirectInputMouse();
int32_t ReadMouseMotion(engine::var* motion);
int32_t FreeDirectInput();

// Window and cursor (window_input.cpp).
int32_t GetClientRectangle(engine::var* values);
int32_t GetCursorPosition(engine::var* position);
int32_t GetCursorForce(engine::var* force);
int32_t CheckScreenButton(const engine::var* point);
int32_t CheckEngineWindowFocus();

}  // namespace pinwork
