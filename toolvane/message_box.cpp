// The scripts' modal message box on the engine window, with their own codes
// for its buttons, its icon and the answer.
#include <windows.h>

#include "desktop.h"
#include "engine_window.h"

namespace toolvane {
namespace {

UINT ButtonStyle(int32_t buttonCode) {
  switch (buttonCode) {
    case 1: return MB_OKCANCEL;
    case 2: return MB_RETRYCANCEL;
    case 3: return MB_YESNO;
    case 4: return MB_YESNOCANCEL;
    default: return MB_OK;
  }
}

UINT IconStyle(int32_t iconCode) {
  switch (iconCode) {
    case 0: case 1: return MB_ICONEXCLAMATION;
    case 2: case 3: return MB_ICONINFORMATION;
    case 4: return MB_ICONQUESTION;
    case 5: case 6: case 7: return MB_ICONSTOP;
    default: return 0;
  }
}

// The scripts' answer codes; 3 and 8 are not used.
int32_t AnswerCode(int answer) {
  switch (answer) {
    case IDABORT: return 1;
    case IDCANCEL: return 2;
    case IDIGNORE: return 4;
    case IDNO: return 5;
    case IDOK: return 6;
    case IDRETRY: return 7;
    case IDYES: return 9;
    default: return -1;  // the box was not shown
  }
}

}  // namespace

engine::var ShowMessageBox(const char* text, const char* caption, int32_t iconCode,
                       int32_t buttonCode) {
  UINT style = ButtonStyle(buttonCode) + IconStyle(iconCode);
  return engine::IntToVar(AnswerCode(MessageBoxA(EngineWindow(), text, caption, style)));
}

}  // namespace toolvane
