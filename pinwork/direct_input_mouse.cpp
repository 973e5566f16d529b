// The plug-in's own DirectInput 8 system mouse, read as relative motion.
// It is independent of the engine's DirectInput objects.
#define DIRECTINPUT_VERSION 0x0800
#include <windows.h>
#include <dinput.h>

#include "engine_binding.h"
#include "mouse_input.h"

namespace pinwork {
namespace {

using engine::IntToVar;

constexpr DWORD kBufferEntries = 16;
constexpr char kCooperativeLevelMessage[] = "Create DirectInput mouse Error";

struct DIMouse {
  IDirectInput8A* inputObject = nullptr;
  IDirectInputDevice8A* deviceObject = nullptr;
};

DIMouse mouse;

HWND EngineWindow() {
  const engine::DirectXRecord* directx = engine::KeptDirectX();
  return directx == nullptr ? nullptr : static_cast<HWND>(directx->mainWindow);
}

}  // namespace

engine::var CreateDirectInputMouse() {
  // A second creation replaces the first instead of leaking it.
  FreeDirectInput();

  void* input = nullptr;
  if (FAILED(DirectInput8Create(GetModuleHandleA(nullptr), 0x0800, IID_IDirectInput8A,
                                &input, nullptr))) {
    return engine::kNothing;
  }
  mouse.inputObject = static_cast<IDirectInput8A*>(input);
  if (FAILED(mouse.inputObject->CreateDevice(GUID_SysMouse, &mouse.deviceObject, nullptr))) {
    mouse.deviceObject = nullptr;
    return engine::kNothing;
  }
  IDirectInputDevice8A* device = mouse.deviceObject;
  if (FAILED(device->SetDataFormat(&c_dfDIMouse2))) return engine::kNothing;
  // Non-exclusive and in the background: data also while the engine window
  // is behind another, and other programs keep the mouse.
  if (FAILED(device->SetCooperativeLevel(EngineWindow(), DISCL_NONEXCLUSIVE | DISCL_BACKGROUND))) {
    engine::ShowMessage(kCooperativeLevelMessage);
    return engine::kNothing;
  }
  DIPROPDWORD bufferSize{};
  bufferSize.diph.dwSize = sizeof(DIPROPDWORD);
  bufferSize.diph.dwHeaderSize = sizeof(DIPROPHEADER);
  bufferSize.diph.dwObj = 0;
  bufferSize.diph.dwHow = DIPH_DEVICE;
  bufferSize.dwData = kBufferEntries;
  HRESULT result = device->SetProperty(DIPROP_BUFFERSIZE, &bufferSize.diph);
  if (FAILED(result)) return engine::UnscaledResult(result);  // the device's own code
  device->Acquire();
  return engine::kDone;
}

engine::var ReadMouseMotion(engine::var* motion) {
  DIMOUSESTATE2 state{};  // zero motion when the state cannot be read
  IDirectInputDevice8A* device = mouse.deviceObject;
  if (device != nullptr) {
    // Acquiring again each read brings the mouse back after the system
    // took it away (for example on a click outside the window).
    device->Acquire();
    if (FAILED(device->GetDeviceState(sizeof(state), &state))) state = DIMOUSESTATE2{};
  }
  if (motion != nullptr) {
    motion[0] = IntToVar(state.lX);
    motion[1] = IntToVar(state.lY);
  }
  return device == nullptr ? engine::kNothing : engine::kDone;
}

engine::var FreeDirectInput() {
  if (mouse.deviceObject != nullptr) {
    mouse.deviceObject->Unacquire();
    mouse.deviceObject->Release();
    mouse.deviceObject = nullptr;
  }
  if (mouse.inputObject != nullptr) {
    mouse.inputObject->Release();
    mouse.inputObject = nullptr;
  }
  return engine::kNothing;
}

}  // namespace pinwork
