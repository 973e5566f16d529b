// The exported script functions of Toolvane: each takes the caller's
// arguments and hands them to the concern that owns the work.
#include <windows.h>

#include "desktop.h"
#include "download.h"
#include "file_dialogs.h"
#include "file_slots.h"
#include "file_system.h"
#include "graphics.h"
#include "id3_tags.h"
#include "mp3_playback.h"
#include "positional_writes.h"
#include "registry.h"
#include "result_strings.h"
#include "script_arguments.h"
#include "script_function.h"
#include "system_info.h"
#include "var.h"

using namespace toolvane;

// The library entry succeeds for every notification and closes nothing.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

// ---- file slots and typed binary access
SCRIPT_FUNCTION(DllFOpen) { return FileOpen(engine::TextArgument(arg1), arg2, arg3); }
SCRIPT_FUNCTION(DllFClose) { return FileClose(arg1); }
SCRIPT_FUNCTION(DllFileEnd) { return FileEnd(arg1); }
SCRIPT_FUNCTION(DllFileSeekFromStart) { return FileSeek(arg1, arg2, SEEK_SET); }
SCRIPT_FUNCTION(DllFileSeekFromCursor) { return FileSeek(arg1, arg2, SEEK_CUR); }
SCRIPT_FUNCTION(DllFileSeekFromEnd) { return FileSeek(arg1, arg2, SEEK_END); }
SCRIPT_FUNCTION(DllGetFileCursor) { return FileCursor(arg1); }
SCRIPT_FUNCTION(DllGetLengthFromId) { return LengthFromHandle(arg1); }
SCRIPT_FUNCTION(DllGetLengthFromFile) { return LengthFromFile(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllWriteLong) { return WriteLong(arg1, arg2); }
SCRIPT_FUNCTION(DllReadLong) { return ReadLong(arg1); }
SCRIPT_FUNCTION(DllWriteInt) { return WriteInt(arg1, arg2); }
SCRIPT_FUNCTION(DllReadInt) { return ReadInt(arg1); }
SCRIPT_FUNCTION(DllWriteFloat) { return WriteFloat(arg1, arg2); }
SCRIPT_FUNCTION(DllReadFloat) { return ReadFloat(arg1); }
SCRIPT_FUNCTION(DllWriteDouble) { return WriteDouble(arg1, arg2); }
SCRIPT_FUNCTION(DllReadDouble) { return ReadDouble(arg1); }
SCRIPT_FUNCTION(DllWriteShort) { return WriteShort(arg1, arg2); }
SCRIPT_FUNCTION(DllReadShort) { return ReadShort(arg1); }
SCRIPT_FUNCTION(DllWriteBool) { return WriteBool(arg1, arg2); }
SCRIPT_FUNCTION(DllReadBool) { return ReadBool(arg1); }
SCRIPT_FUNCTION(DllWriteString) { return WriteText(arg1, engine::TextArgument(arg2)); }
SCRIPT_FUNCTION(DllReadString) { return ReadText(arg1, arg2, engine::StringArgument(arg3)); }

// ---- positional writes and byte erase
SCRIPT_FUNCTION(DllWriteLongPos) {
  return WriteValueAt(engine::TextArgument(arg4), arg1, arg3, EncodeLong(arg2));
}
SCRIPT_FUNCTION(DllWriteStringPos) {
  return WriteTextAt(engine::TextArgument(arg4), arg1, arg3, engine::TextArgument(arg2));
}
SCRIPT_FUNCTION(DllWriteFloatPos) {
  return WriteValueAt(engine::TextArgument(arg4), arg1, arg3, EncodeFloat(arg2));
}
SCRIPT_FUNCTION(DllWriteDoublePos) {
  return WriteValueAt(engine::TextArgument(arg4), arg1, arg3, EncodeDouble(arg2));
}
SCRIPT_FUNCTION(DllWriteIntPos) {
  return WriteValueAt(engine::TextArgument(arg4), arg1, arg3, EncodeInt(arg2));
}
SCRIPT_FUNCTION(DllWriteShortPos) {
  return WriteValueAt(engine::TextArgument(arg4), arg1, arg3, EncodeShort(arg2));
}
SCRIPT_FUNCTION(DllWriteBoolPos) {
  return WriteValueAt(engine::TextArgument(arg4), arg1, arg3, EncodeBool(arg2));
}
SCRIPT_FUNCTION(DllEreaseBytes) { return EraseBytes(engine::TextArgument(arg3), arg1, arg2); }

// ---- file system and file dialogs
SCRIPT_FUNCTION(DllOpenFile) {
  return OpenFileDialog(engine::StringArgument(arg1), engine::StringArgument(arg2), engine::StringArgument(arg3));
}
SCRIPT_FUNCTION(DllSaveFile) {
  return SaveFileDialog(engine::StringArgument(arg1), engine::StringArgument(arg2), engine::StringArgument(arg3),
                        engine::StringArgument(arg4));
}
SCRIPT_FUNCTION(DllGetPath) { return GetCurrentPath(); }
SCRIPT_FUNCTION(DllGetWindowsPath) { return GetWindowsPath(); }
SCRIPT_FUNCTION(DllDeleteFile) { return DeleteNamedFile(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllCreateDirectory) { return MakeDirectory(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllRemoveDirectory) { return RemoveEmptyDirectory(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllRemoveDirectoryComplete) {
  return RemoveDirectoryTree(engine::TextArgument(arg1));
}
SCRIPT_FUNCTION(DllSetFileAttributes) { return SetAttributeCode(engine::TextArgument(arg1), arg2); }
SCRIPT_FUNCTION(DllGetFileAttributes) { return GetAttributeCode(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllListFiles) { return ListFiles(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllListFolders) { return ListFolders(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllCopyFileRelToAbs) {
  return CopyRelativeToAbsolute(engine::TextArgument(arg1), engine::TextArgument(arg2));
}
SCRIPT_FUNCTION(DllCopyFileRelToRel) {
  return CopyRelativeToRelative(engine::TextArgument(arg1), engine::TextArgument(arg2));
}
SCRIPT_FUNCTION(DllCopyFileAbsToRel) {
  return CopyAbsoluteToRelative(engine::TextArgument(arg1), engine::TextArgument(arg2));
}
SCRIPT_FUNCTION(DllCopyFileAbsToAbs) {
  return CopyAbsoluteToAbsolute(engine::TextArgument(arg1), engine::TextArgument(arg2));
}

// ---- registry
SCRIPT_FUNCTION(DllRegChangeRegion) { return RegChangeRegion(engine::VarToInt(arg1)); }
SCRIPT_FUNCTION(DllCreateRegKey) { return CreateRegKey(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllOpenRegKey) { return OpenRegKey(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllRemoveRegKey) { return RemoveRegKey(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllCloseRegKey) { return CloseRegKey(); }
SCRIPT_FUNCTION(DllCreateRegValueStr) {
  return CreateRegValueStr(engine::TextArgument(arg1), engine::TextArgument(arg2));
}
SCRIPT_FUNCTION(DllGetRegValueStr) { return GetRegValueText(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllCreateRegValueVar) {
  return CreateRegValueVar(engine::TextArgument(arg1), engine::VarToInt(arg2));
}
SCRIPT_FUNCTION(DllCreateRegValueBin) {
  return CreateRegValueBin(engine::TextArgument(arg1), engine::TextArgument(arg2));
}
SCRIPT_FUNCTION(DllGetRegValueBin) { return GetRegValueText(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllGetRegValueVar) { return GetRegValueNumber(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllRemoveRegValue) { return RemoveRegValue(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllRegEnumValues) { return RegEnumValues(); }
SCRIPT_FUNCTION(DllRegEnumKeys) { return RegEnumKeys(); }

// ---- window, shell, message box, clipboard and help
SCRIPT_FUNCTION(DllIsStringLower) { return IsFirstCharLower(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllIsStringUpper) { return IsFirstCharUpper(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllIsStringAlpha) { return IsFirstCharAlpha(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllIsStringAlphaNum) { return IsFirstCharAlphaNum(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllOpenInternetExplorer) {
  return OpenInternetExplorer(engine::TextArgument(arg1));
}
SCRIPT_FUNCTION(DllOpenInternet) { return OpenInternet(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllOpenFileLocal) { return OpenFileLocal(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllOpenFileAbsolut) { return OpenFileAbsolute(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllMinimizeWindow) { return MinimizeWindow(); }
SCRIPT_FUNCTION(DllRepositionWindow) {
  return RepositionWindow(engine::VarToInt(arg1), engine::VarToInt(arg2));
}
SCRIPT_FUNCTION(DllSetTitle) { return SetTitle(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllGetTitle) { return GetTitle(); }
SCRIPT_FUNCTION(DllMessageBox) {
  return ShowMessageBox(engine::TextArgument(arg1), engine::TextArgument(arg2), engine::VarToInt(arg3),
                               engine::VarToInt(arg4));
}
SCRIPT_FUNCTION(DllOpenHelpFile) { return OpenHelpFile(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllCopyIntoClipboard) { return CopyIntoClipboard(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllPasteFromClipboard) { return PasteFromClipboard(); }
SCRIPT_FUNCTION(DllEmptyClipboard) { return EmptyClipboardText(); }

// ---- background download

SCRIPT_FUNCTION(DllDownloadFileTo) { return DownloadFileTo(engine::TextArgument(arg1), engine::TextArgument(arg2)); }
SCRIPT_FUNCTION(DllDownloadGetProgress) { return DownloadProgress(); }
SCRIPT_FUNCTION(DllDownloadGetMaxProgress) { return DownloadMaxProgress(); }
SCRIPT_FUNCTION(DllStopDownload) { return StopDownload(); }

// ---- graphics queries and screenshots

SCRIPT_FUNCTION(DllGetImageWidth) {
  return ImageInfo(engine::TextArgument(arg1), ImageField::kWidth);
}
SCRIPT_FUNCTION(DllGetImageHeight) {
  return ImageInfo(engine::TextArgument(arg1), ImageField::kHeight);
}
SCRIPT_FUNCTION(DllGetImageFormat) {
  return ImageInfo(engine::TextArgument(arg1), ImageField::kFormat);
}
SCRIPT_FUNCTION(DllGetImageMipLevels) {
  return ImageInfo(engine::TextArgument(arg1), ImageField::kMipLevels);
}
SCRIPT_FUNCTION(DllEnableFullscreenDialog) {
  return EnableFullscreenDialog(engine::VarToInt(arg1) != 0);
}
SCRIPT_FUNCTION(DllGetRefreshRate) {
  return DeviceInfo(DeviceField::kRefreshRate);
}
SCRIPT_FUNCTION(DllGetMaxTextureWidth) {
  return DeviceInfo(DeviceField::kMaxTextureWidth);
}
SCRIPT_FUNCTION(DllGetMaxTextureHeight) {
  return DeviceInfo(DeviceField::kMaxTextureHeight);
}
SCRIPT_FUNCTION(DllGetMaxAnisotrophy) {
  return DeviceInfo(DeviceField::kMaxAnisotropy);
}
SCRIPT_FUNCTION(DllGetAdapterName) {
  return WriteAdapterName();
}
SCRIPT_FUNCTION(DllScreenshotSetData) {
  return SetScreenshotRect(arg1, arg2, arg3, arg4);  // bottom, plain
}
SCRIPT_FUNCTION(DllScreenshot) {
  return SaveScreenshot(engine::TextArgument(arg1), engine::VarToInt(arg2));
}
SCRIPT_FUNCTION(DllSaveBitmap) { return SaveBitmap(engine::TextArgument(arg1), engine::TextArgument(arg2)); }

// ---- MP3 playback

SCRIPT_FUNCTION(dll_mp3init) { return Mp3Init(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(dll_mp3remove) { return Mp3Remove(arg1); }
SCRIPT_FUNCTION(dll_mp3play) { return Mp3Play(arg1); }
SCRIPT_FUNCTION(dll_mp3playloop) { return Mp3PlayLoop(arg1); }
SCRIPT_FUNCTION(dll_mp3stop) { return Mp3Stop(arg1); }
SCRIPT_FUNCTION(dll_mp3pause) { return Mp3Pause(arg1); }
SCRIPT_FUNCTION(dll_mp3resume) { return Mp3Resume(arg1); }
SCRIPT_FUNCTION(dll_mp3looper) { return Mp3Looper(arg1); }
SCRIPT_FUNCTION(dll_mp3state) { return Mp3State(arg1); }
SCRIPT_FUNCTION(dll_mp3inited) { return Mp3Inited(arg1); }
SCRIPT_FUNCTION(dll_mp3getposition) { return Mp3GetPosition(arg1); }
SCRIPT_FUNCTION(dll_mp3setposition) { return Mp3SetPosition(arg1, arg2); }
SCRIPT_FUNCTION(dll_mp3getlength) { return Mp3GetLength(arg1); }
SCRIPT_FUNCTION(dll_mp3setplayback) { return Mp3SetPlayback(arg1, arg2); }
SCRIPT_FUNCTION(dll_mp3getplayback) { return Mp3GetPlayback(arg1); }
SCRIPT_FUNCTION(dll_mp3setvol) { return Mp3SetVolume(arg1, arg2); }
SCRIPT_FUNCTION(dll_mp3getvol) { return Mp3GetVolume(arg1); }
SCRIPT_FUNCTION(dll_mp3setbalance) { return Mp3SetBalance(arg1, arg2); }
SCRIPT_FUNCTION(dll_mp3tune) { return Mp3Tune(arg1, arg2, arg3, arg4); }
SCRIPT_FUNCTION(dll_mp3getinfo) { return ReadPlayerTagIntoStrings(arg1); }

// ---- ID3v1 tags

SCRIPT_FUNCTION(DllGetMp3InfoFromFilename) { return ReadTagIntoStrings(engine::TextArgument(arg1)); }

// ---- system information
SCRIPT_FUNCTION(DllGetCpuSpeed) { return MeasureCpuSpeed(); }
SCRIPT_FUNCTION(DllGetHostName) { return GetHostName(); }
SCRIPT_FUNCTION(DllGetIpAdress) { return GetHostAddress(); }
SCRIPT_FUNCTION(DllGetWindowsDirectory) { return GetWindowsPath(); }  // the same
SCRIPT_FUNCTION(DllGetWindowsVersion) { return GetWindowsVersion(); }
