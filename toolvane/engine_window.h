// The engine's main window, read through the kept state record at each use.
#pragma once

#include <windows.h>

#include "engine_binding.h"

namespace toolvane {

inline HWND EngineWindow() {
  engine::EngineStateBlock* state = engine::KeptState();
  return state == nullptr ? nullptr : static_cast<HWND>(state->mainWindow);
}

}  // namespace toolvane
