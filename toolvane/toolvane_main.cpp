// The exported script functions of Toolvane: each takes the caller's
// arguments and hands them to the concern that owns the work.
#include <windows.h>

#include "desktop.h"
#include "registry.h"
#include "result_strings.h"
#include "script_function.h"
#include "script_text.h"
#include "system_info.h"
#include "var.h"

using namespace toolvane;

// The library entry succeeds for every notification and closes nothing.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

// ---- file slots and typed binary access

// ---- positional writes and byte erase

// ---- file system and file dialogs

// ---- registry
SCRIPT_FUNCTION(DllRegChangeRegion) { return Result(RegChangeRegion(engine::VarToInt(arg1))); }
SCRIPT_FUNCTION(DllCreateRegKey) { return Result(CreateRegKey(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllOpenRegKey) { return Result(OpenRegKey(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllRemoveRegKey) { return Result(RemoveRegKey(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllCloseRegKey) { return Result(CloseRegKey()); }
SCRIPT_FUNCTION(DllCreateRegValueStr) {
  return Result(CreateRegValueStr(ScriptText(arg1), ScriptText(arg2)));
}
SCRIPT_FUNCTION(DllGetRegValueStr) { return Result(GetRegValueText(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllCreateRegValueVar) {
  return Result(CreateRegValueVar(ScriptText(arg1), engine::VarToInt(arg2)));
}
SCRIPT_FUNCTION(DllCreateRegValueBin) {
  return Result(CreateRegValueBin(ScriptText(arg1), ScriptText(arg2)));
}
SCRIPT_FUNCTION(DllGetRegValueBin) { return Result(GetRegValueText(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllGetRegValueVar) { return Result(GetRegValueNumber(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllRemoveRegValue) { return Result(RemoveRegValue(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllRegEnumValues) { return Result(RegEnumValues()); }
SCRIPT_FUNCTION(DllRegEnumKeys) { return Result(RegEnumKeys()); }

// ---- window, shell, message box, clipboard and help
SCRIPT_FUNCTION(DllIsStringLower) { return Result(IsFirstCharLower(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllIsStringUpper) { return Result(IsFirstCharUpper(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllIsStringAlpha) { return Result(IsFirstCharAlpha(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllIsStringAlphaNum) { return Result(IsFirstCharAlphaNum(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllOpenInternetExplorer) {
  return Result(OpenInternetExplorer(ScriptText(arg1)));
}
SCRIPT_FUNCTION(DllOpenInternet) { return Result(OpenInternet(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllOpenFileLocal) { return Result(OpenFileLocal(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllOpenFileAbsolut) { return Result(OpenFileAbsolute(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllMinimizeWindow) { return Result(MinimizeWindow()); }
SCRIPT_FUNCTION(DllRepositionWindow) {
  return Result(RepositionWindow(engine::VarToInt(arg1), engine::VarToInt(arg2)));
}
SCRIPT_FUNCTION(DllSetTitle) { return Result(SetTitle(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllGetTitle) { return Result(GetTitle()); }
SCRIPT_FUNCTION(DllMessageBox) {
  return Result(ShowMessageBox(ScriptText(arg1), ScriptText(arg2), engine::VarToInt(arg3),
                               engine::VarToInt(arg4)));
}
SCRIPT_FUNCTION(DllOpenHelpFile) { return Result(OpenHelpFile(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllCopyIntoClipboard) { return Result(CopyIntoClipboard(ScriptText(arg1))); }
SCRIPT_FUNCTION(DllPasteFromClipboard) { return Result(PasteFromClipboard()); }
SCRIPT_FUNCTION(DllEmptyClipboard) { return Result(EmptyClipboardText()); }

// ---- background download

// ---- graphics queries and screenshots

// ---- MP3 playback

// ---- ID3v1 tags

// ---- system information
SCRIPT_FUNCTION(DllGetCpuSpeed) { return Result(MeasureCpuSpeed()); }
SCRIPT_FUNCTION(DllGetHostName) { return Result(GetHostName()); }
SCRIPT_FUNCTION(DllGetIpAdress) { return Result(GetHostAddress()); }
SCRIPT_FUNCTION(DllGetWindowsDirectory) { return Result(GetWindowsDirectoryText()); }
SCRIPT_FUNCTION(DllGetWindowsVersion) { return Result(GetWindowsVersion()); }
