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
SCRIPT_FUNCTION(DllFOpen, kNoHandle) { return FileOpen(engine::TextArgument(arg1), arg2, arg3); }
// The slot number is passed on just as the script gave it, here and in the functions below. The
// registry and window exports use VarToInt first where the function behind them takes a plain
// integer, so check the parameter type before adding or dropping a conversion.
SCRIPT_FUNCTION(DllFClose, kNoHandle) { return FileClose(arg1); }
SCRIPT_FUNCTION(DllFileEnd, kNoHandle) { return FileEnd(arg1); }
// This and the next two exports share FileSeek and differ only in the C library origin they name,
// so a change to FileSeek reaches all three.
SCRIPT_FUNCTION(DllFileSeekFromStart, kNoHandle) { return FileSeek(arg1, arg2, SEEK_SET); }
SCRIPT_FUNCTION(DllFileSeekFromCursor, kNoHandle) { return FileSeek(arg1, arg2, SEEK_CUR); }
SCRIPT_FUNCTION(DllFileSeekFromEnd, kNoHandle) { return FileSeek(arg1, arg2, SEEK_END); }
SCRIPT_FUNCTION(DllGetFileCursor, kNoHandle) { return FileCursor(arg1); }
SCRIPT_FUNCTION(DllGetLengthFromId, kNoHandle) { return LengthFromHandle(arg1); }
SCRIPT_FUNCTION(DllGetLengthFromFile, kNoHandle) { return LengthFromFile(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllWriteLong, kNoHandle) { return WriteLong(arg1, arg2); }
SCRIPT_FUNCTION(DllReadLong, kNoHandle) { return ReadLong(arg1); }
SCRIPT_FUNCTION(DllWriteInt, kNoHandle) { return WriteInt(arg1, arg2); }
SCRIPT_FUNCTION(DllReadInt, kNoHandle) { return ReadInt(arg1); }
SCRIPT_FUNCTION(DllWriteFloat, kNoHandle) { return WriteFloat(arg1, arg2); }
SCRIPT_FUNCTION(DllReadFloat, kNoHandle) { return ReadFloat(arg1); }
SCRIPT_FUNCTION(DllWriteDouble, kNoHandle) { return WriteDouble(arg1, arg2); }
SCRIPT_FUNCTION(DllReadDouble, kNoHandle) { return ReadDouble(arg1); }
SCRIPT_FUNCTION(DllWriteShort, kNoHandle) { return WriteShort(arg1, arg2); }
SCRIPT_FUNCTION(DllReadShort, kNoHandle) { return ReadShort(arg1); }
SCRIPT_FUNCTION(DllWriteBool, kNoHandle) { return WriteBool(arg1, arg2); }
SCRIPT_FUNCTION(DllReadBool, kNoHandle) { return ReadBool(arg1); }
SCRIPT_FUNCTION(DllWriteString, kNoHandle) { return WriteText(arg1, engine::TextArgument(arg2)); }
// The third argument goes on as the STRING itself, not as its text as in DllWriteString, because
// ReadText needs the object and not just its present characters.
SCRIPT_FUNCTION(DllReadString, kNoHandle) { return ReadText(arg1, arg2, engine::StringArgument(arg3)); }

// ---- positional writes and byte erase
SCRIPT_FUNCTION(DllWriteLongPos, kNoHandle) {
  // Scripts pass position, value, replaced count and file, while WriteValueAt takes file,
  // position, count and value, so the arguments are reordered here. A call with 10, v, 4 and a
  // name puts the encoded v at byte 10 over 4 old bytes; with a count of 0 it is inserted at byte
  // 10 and the old bytes from there on follow it.
  return WriteValueAt(engine::TextArgument(arg4), arg1, arg3, EncodeLong(arg2));
}
SCRIPT_FUNCTION(DllWriteStringPos, kNoHandle) {
  // Both arg2 and arg4 are addresses of STRINGs here, the text first and the file last. Swapping
  // them would still compile, as both become plain character pointers.
  return WriteTextAt(engine::TextArgument(arg4), arg1, arg3, engine::TextArgument(arg2));
}
SCRIPT_FUNCTION(DllWriteFloatPos, kNoHandle) {
  // Only the encoder sets this apart from DllWriteLongPos. The encoder fixes how many bytes are
  // written; arg3 alone fixes how many old bytes go.
  return WriteValueAt(engine::TextArgument(arg4), arg1, arg3, EncodeFloat(arg2));
}
SCRIPT_FUNCTION(DllWriteDoublePos, kNoHandle) {
  return WriteValueAt(engine::TextArgument(arg4), arg1, arg3, EncodeDouble(arg2));
}
SCRIPT_FUNCTION(DllWriteIntPos, kNoHandle) {
  return WriteValueAt(engine::TextArgument(arg4), arg1, arg3, EncodeInt(arg2));
}
SCRIPT_FUNCTION(DllWriteShortPos, kNoHandle) {
  // The replaced count is not derived from the type. If it differs from the encoded size, the
  // bytes behind the value shift and the file changes length by the difference, so a script that
  // switches to another type must adjust its count as well.
  return WriteValueAt(engine::TextArgument(arg4), arg1, arg3, EncodeShort(arg2));
}
SCRIPT_FUNCTION(DllWriteBoolPos, kNoHandle) {
  return WriteValueAt(engine::TextArgument(arg4), arg1, arg3, EncodeBool(arg2));
}
// The file is the third argument here, not the fourth as in the positional writes, since no value
// is passed. Scripts know the function by its exported name, so the spelling has to stay as it is.
SCRIPT_FUNCTION(DllEreaseBytes, kNoHandle) { return EraseBytes(engine::TextArgument(arg3), arg1, arg2); }

// ---- file system and file dialogs
SCRIPT_FUNCTION(DllOpenFile, kNothing) {
  // All three arguments are handed over as STRING objects rather than as text, which lets the
  // dialog code reach the strings themselves.
  return OpenFileDialog(engine::StringArgument(arg1), engine::StringArgument(arg2), engine::StringArgument(arg3));
}
SCRIPT_FUNCTION(DllSaveFile, kNothing) {
  return SaveFileDialog(engine::StringArgument(arg1), engine::StringArgument(arg2), engine::StringArgument(arg3),
                        engine::StringArgument(arg4));
}
SCRIPT_FUNCTION(DllGetPath, kNoHandle) { return GetCurrentPath(); }
SCRIPT_FUNCTION(DllGetWindowsPath, kNoHandle) { return GetWindowsPath(); }
SCRIPT_FUNCTION(DllDeleteFile, kNoHandle) { return DeleteNamedFile(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllCreateDirectory, kNoHandle) { return MakeDirectory(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllRemoveDirectory, kNothing) { return RemoveEmptyDirectory(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllRemoveDirectoryComplete, kNothing) {
  return RemoveDirectoryTree(engine::TextArgument(arg1));
}
SCRIPT_FUNCTION(DllSetFileAttributes, kNoHandle) { return SetAttributeCode(engine::TextArgument(arg1), arg2); }
SCRIPT_FUNCTION(DllGetFileAttributes, kNoHandle) { return GetAttributeCode(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllListFiles, kNoHandle) { return ListFiles(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllListFolders, kNoHandle) { return ListFolders(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllCopyFileRelToAbs, kPlainOne) {
  // The two copies from a relative source name kPlainOne as their fallback and the two from an
  // absolute source name kNothing. The difference is visible to scripts, so the four should not be
  // made uniform.
  return CopyRelativeToAbsolute(engine::TextArgument(arg1), engine::TextArgument(arg2));
}
SCRIPT_FUNCTION(DllCopyFileRelToRel, kPlainOne) {
  return CopyRelativeToRelative(engine::TextArgument(arg1), engine::TextArgument(arg2));
}
SCRIPT_FUNCTION(DllCopyFileAbsToRel, kNothing) {
  return CopyAbsoluteToRelative(engine::TextArgument(arg1), engine::TextArgument(arg2));
}
SCRIPT_FUNCTION(DllCopyFileAbsToAbs, kNothing) {
  return CopyAbsoluteToAbsolute(engine::TextArgument(arg1), engine::TextArgument(arg2));
}

// ---- registry
SCRIPT_FUNCTION(DllRegChangeRegion, kNoHandle) { return RegChangeRegion(engine::VarToInt(arg1)); }
// Creating and opening both answer -1 while a key is open, without touching that key. A script has
// to call DllCloseRegKey before it moves to another one, and DllRegChangeRegion must come before
// this call to affect where the key is made.
SCRIPT_FUNCTION(DllCreateRegKey, kNoHandle) { return CreateRegKey(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllOpenRegKey, kNoHandle) { return OpenRegKey(engine::TextArgument(arg1)); }
// Works from the current root and the given subkey, not from the open key, so it needs no earlier
// DllOpenRegKey. A key opened before stays open and still has to be closed.
SCRIPT_FUNCTION(DllRemoveRegKey, kNoHandle) { return RemoveRegKey(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllCloseRegKey, kNoHandle) { return CloseRegKey(); }
SCRIPT_FUNCTION(DllCreateRegValueStr, kNoHandle) {
  return CreateRegValueStr(engine::TextArgument(arg1), engine::TextArgument(arg2));
}
SCRIPT_FUNCTION(DllGetRegValueStr, kNoHandle) { return GetRegValueText(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllCreateRegValueVar, kNoHandle) {
  // The number is converted first because CreateRegValueVar stores the 32-bit integer it receives
  // byte for byte.
  return CreateRegValueVar(engine::TextArgument(arg1), engine::VarToInt(arg2));
}
SCRIPT_FUNCTION(DllCreateRegValueBin, kNoHandle) {
  // The value comes as text, unlike in DllCreateRegValueVar, and is parsed as a decimal number:
  // "300" is 0x12C and is stored as the four bytes 2C 01 00 00.
  return CreateRegValueBin(engine::TextArgument(arg1), engine::TextArgument(arg2));
}
// Shares its reader with DllGetRegValueStr, so the data is taken as text up to the first zero
// byte: the bytes 41 42 00 43 arrive in "DllReceiveStr1" as "AB".
SCRIPT_FUNCTION(DllGetRegValueBin, kNoHandle) { return GetRegValueText(engine::TextArgument(arg1)); }
// The bytes are read whatever the value's registry type. A two-byte value 2C 01 gives 300, because
// the missing upper bytes count as zero; data longer than four bytes does not fit the read and
// answers -1.
SCRIPT_FUNCTION(DllGetRegValueVar, kNoHandle) { return GetRegValueNumber(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllRemoveRegValue, kNoHandle) { return RemoveRegValue(engine::TextArgument(arg1)); }
// The list lands in "DllReceiveStr1", which the registry text reads and the host queries also
// fill, so a script must copy it before calling any of them. An answer of 2 means the list was cut
// and lacks its closing; -1 means no key was open or memory ran out.
SCRIPT_FUNCTION(DllRegEnumValues, kNoHandle) { return RegEnumValues(); }
SCRIPT_FUNCTION(DllRegEnumKeys, kNoHandle) { return RegEnumKeys(); }

// ---- window, shell, message box, clipboard and help
SCRIPT_FUNCTION(DllIsStringLower, kNothing) { return IsFirstCharLower(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllIsStringUpper, kNothing) { return IsFirstCharUpper(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllIsStringAlpha, kNothing) { return IsFirstCharAlpha(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllIsStringAlphaNum, kNothing) { return IsFirstCharAlphaNum(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllOpenInternetExplorer, kNothing) {
  return OpenInternetExplorer(engine::TextArgument(arg1));
}
// No program is named, so the system's registered handler for the target opens it, whereas
// DllOpenInternetExplorer names the browser itself.
SCRIPT_FUNCTION(DllOpenInternet, kNothing) { return OpenInternet(engine::TextArgument(arg1)); }
// The name is appended to the current directory, and the whole path may have at most 511
// characters. With a current directory of 7 characters, such as C:\game, that leaves 503 for the
// name; a longer one opens nothing, yet the script still gets 1.
SCRIPT_FUNCTION(DllOpenFileLocal, kNothing) { return OpenFileLocal(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllOpenFileAbsolut, kNothing) { return OpenFileAbsolute(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllMinimizeWindow, kNothing) { return MinimizeWindow(); }
SCRIPT_FUNCTION(DllRepositionWindow, kNothing) {
  return RepositionWindow(engine::VarToInt(arg1), engine::VarToInt(arg2));
}
SCRIPT_FUNCTION(DllSetTitle, kNothing) { return SetTitle(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllGetTitle, kNothing) { return GetTitle(); }
SCRIPT_FUNCTION(DllMessageBox, kNoHandle) {
  return ShowMessageBox(engine::TextArgument(arg1), engine::TextArgument(arg2), engine::VarToInt(arg3),
                               engine::VarToInt(arg4));
}
SCRIPT_FUNCTION(DllOpenHelpFile, kNothing) { return OpenHelpFile(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllCopyIntoClipboard, kNoHandle) { return CopyIntoClipboard(engine::TextArgument(arg1)); }
SCRIPT_FUNCTION(DllPasteFromClipboard, kNoHandle) { return PasteFromClipboard(); }
SCRIPT_FUNCTION(DllEmptyClipboard, kNoHandle) { return EmptyClipboardText(); }

// ---- background download

SCRIPT_FUNCTION(DllDownloadFileTo, kRefused) { return DownloadFileTo(engine::TextArgument(arg1), engine::TextArgument(arg2)); }
// Neither this nor the next two exports take an argument, so a script cannot say which download it
// means.
SCRIPT_FUNCTION(DllDownloadGetProgress, kNoHandle) { return DownloadProgress(); }
SCRIPT_FUNCTION(DllDownloadGetMaxProgress, kNoHandle) { return DownloadMaxProgress(); }
SCRIPT_FUNCTION(DllStopDownload, kNoHandle) { return StopDownload(); }

// ---- graphics queries and screenshots

SCRIPT_FUNCTION(DllGetImageWidth, kNothing) {
  // The four image queries differ only in the field they ask for. Each passes the file name again,
  // so they can be called in any order.
  return ImageInfo(engine::TextArgument(arg1), ImageField::kWidth);
}
SCRIPT_FUNCTION(DllGetImageHeight, kNothing) {
  return ImageInfo(engine::TextArgument(arg1), ImageField::kHeight);
}
SCRIPT_FUNCTION(DllGetImageFormat, kNothing) {
  return ImageInfo(engine::TextArgument(arg1), ImageField::kFormat);
}
SCRIPT_FUNCTION(DllGetImageMipLevels, kNothing) {
  return ImageInfo(engine::TextArgument(arg1), ImageField::kMipLevels);
}
SCRIPT_FUNCTION(DllEnableFullscreenDialog, kNothing) {
  // Any nonzero integer turns the setting on, so 1 and -1 do the same.
  return EnableFullscreenDialog(engine::VarToInt(arg1) != 0);
}
SCRIPT_FUNCTION(DllGetRefreshRate, kNothing) {
  return DeviceInfo(DeviceField::kRefreshRate);
}
SCRIPT_FUNCTION(DllGetMaxTextureWidth, kNothing) {
  return DeviceInfo(DeviceField::kMaxTextureWidth);
}
SCRIPT_FUNCTION(DllGetMaxTextureHeight, kNothing) {
  return DeviceInfo(DeviceField::kMaxTextureHeight);
}
SCRIPT_FUNCTION(DllGetMaxAnisotrophy, kNothing) {
  return DeviceInfo(DeviceField::kMaxAnisotropy);
}
SCRIPT_FUNCTION(DllGetAdapterName, kNothing) {
  return WriteAdapterName();
}
SCRIPT_FUNCTION(DllScreenshotSetData, kNothing) {
  // The four values go on unconverted, unlike the second argument of DllScreenshot, which becomes
  // an integer first.
  return SetScreenshotRect(arg1, arg2, arg3, arg4);  // bottom, plain
}
SCRIPT_FUNCTION(DllScreenshot, kNoHandle) {
  return SaveScreenshot(engine::TextArgument(arg1), engine::VarToInt(arg2));
}
SCRIPT_FUNCTION(DllSaveBitmap, kNoHandle) { return SaveBitmap(engine::TextArgument(arg1), engine::TextArgument(arg2)); }

// ---- MP3 playback

SCRIPT_FUNCTION(dll_mp3init, kRefused) { return Mp3Init(engine::TextArgument(arg1)); }
// The player argument is passed on unconverted throughout this group, and so are the further
// values such as position, volume and balance.
SCRIPT_FUNCTION(dll_mp3remove, kNothing) { return Mp3Remove(arg1); }
SCRIPT_FUNCTION(dll_mp3play, kNothing) { return Mp3Play(arg1); }
SCRIPT_FUNCTION(dll_mp3playloop, kNothing) { return Mp3PlayLoop(arg1); }
SCRIPT_FUNCTION(dll_mp3stop, kNothing) { return Mp3Stop(arg1); }
SCRIPT_FUNCTION(dll_mp3pause, kNothing) { return Mp3Pause(arg1); }
SCRIPT_FUNCTION(dll_mp3resume, kNothing) { return Mp3Resume(arg1); }
SCRIPT_FUNCTION(dll_mp3looper, kNothing) { return Mp3Looper(arg1); }
SCRIPT_FUNCTION(dll_mp3state, kNothing) { return Mp3State(arg1); }
SCRIPT_FUNCTION(dll_mp3inited, kNothing) { return Mp3Inited(arg1); }
SCRIPT_FUNCTION(dll_mp3getposition, kNothing) { return Mp3GetPosition(arg1); }
SCRIPT_FUNCTION(dll_mp3setposition, kNothing) { return Mp3SetPosition(arg1, arg2); }
SCRIPT_FUNCTION(dll_mp3getlength, kNothing) { return Mp3GetLength(arg1); }
SCRIPT_FUNCTION(dll_mp3setplayback, kNothing) { return Mp3SetPlayback(arg1, arg2); }
SCRIPT_FUNCTION(dll_mp3getplayback, kNothing) { return Mp3GetPlayback(arg1); }
SCRIPT_FUNCTION(dll_mp3setvol, kNothing) { return Mp3SetVolume(arg1, arg2); }
SCRIPT_FUNCTION(dll_mp3getvol, kNothing) { return Mp3GetVolume(arg1); }
SCRIPT_FUNCTION(dll_mp3setbalance, kNothing) { return Mp3SetBalance(arg1, arg2); }
SCRIPT_FUNCTION(dll_mp3tune, kNothing) { return Mp3Tune(arg1, arg2, arg3, arg4); }
// Takes a player where DllGetMp3InfoFromFilename takes a file name. Its fallback is -1, as in that
// function, and not the 0 of the playback calls above.
SCRIPT_FUNCTION(dll_mp3getinfo, kNoHandle) { return ReadPlayerTagIntoStrings(arg1); }

// ---- ID3v1 tags

SCRIPT_FUNCTION(DllGetMp3InfoFromFilename, kNoHandle) { return ReadTagIntoStrings(engine::TextArgument(arg1)); }

// ---- system information
SCRIPT_FUNCTION(DllGetCpuSpeed, kNothing) { return MeasureCpuSpeed(); }
// Answers 1 even when the name cannot be read, so a script has to test "DllReceiveStr1" for an
// empty text to notice a failure.
SCRIPT_FUNCTION(DllGetHostName, kNothing) { return GetHostName(); }
// Overwrites the string that DllGetHostName fills, so a script that wants both must copy the first
// result before asking for the second.
SCRIPT_FUNCTION(DllGetIpAdress, kNothing) { return GetHostAddress(); }
SCRIPT_FUNCTION(DllGetWindowsDirectory, kNoHandle) { return GetWindowsPath(); }  // the same
// An answer of -1 covers both a failed query and a major version outside 3 to 5. Version 5.1 gives
// 5, as the minor number is dropped, while 6.0 gives -1.
SCRIPT_FUNCTION(DllGetWindowsVersion, kNoHandle) { return GetWindowsVersion(); }
