// The exported script functions of Toolvane: each takes the caller's
// arguments and hands them to the concern that owns the work.
#include <windows.h>

#include "file_dialogs.h"
#include "file_slots.h"
#include "file_system.h"
#include "positional_writes.h"
#include "result_strings.h"
#include "script_arguments.h"
#include "script_function.h"

using namespace toolvane;

// The library entry succeeds for every notification and closes nothing.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

// ---- file slots and typed binary access
SCRIPT_FUNCTION(DllFOpen) { return FileOpen(TextArgument(arg1), arg2, arg3); }
SCRIPT_FUNCTION(DllFClose) { return FileClose(arg1); }
SCRIPT_FUNCTION(DllFileEnd) { return FileEnd(arg1); }
SCRIPT_FUNCTION(DllFileSeekFromStart) { return FileSeek(arg1, arg2, SEEK_SET); }
SCRIPT_FUNCTION(DllFileSeekFromCursor) { return FileSeek(arg1, arg2, SEEK_CUR); }
SCRIPT_FUNCTION(DllFileSeekFromEnd) { return FileSeek(arg1, arg2, SEEK_END); }
SCRIPT_FUNCTION(DllGetFileCursor) { return FileCursor(arg1); }
SCRIPT_FUNCTION(DllGetLengthFromId) { return LengthFromHandle(arg1); }
SCRIPT_FUNCTION(DllGetLengthFromFile) { return LengthFromFile(TextArgument(arg1)); }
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
SCRIPT_FUNCTION(DllWriteString) { return WriteText(arg1, TextArgument(arg2)); }
SCRIPT_FUNCTION(DllReadString) { return ReadText(arg1, arg2, StringArgument(arg3)); }

// ---- positional writes and byte erase
SCRIPT_FUNCTION(DllWriteLongPos) {
  return WriteValueAt(TextArgument(arg4), arg1, arg3, EncodeLong(arg2));
}
SCRIPT_FUNCTION(DllWriteStringPos) {
  return WriteTextAt(TextArgument(arg4), arg1, arg3, TextArgument(arg2));
}
SCRIPT_FUNCTION(DllWriteFloatPos) {
  return WriteValueAt(TextArgument(arg4), arg1, arg3, EncodeFloat(arg2));
}
SCRIPT_FUNCTION(DllWriteDoublePos) {
  return WriteValueAt(TextArgument(arg4), arg1, arg3, EncodeDouble(arg2));
}
SCRIPT_FUNCTION(DllWriteIntPos) {
  return WriteValueAt(TextArgument(arg4), arg1, arg3, EncodeInt(arg2));
}
SCRIPT_FUNCTION(DllWriteShortPos) {
  return WriteValueAt(TextArgument(arg4), arg1, arg3, EncodeShort(arg2));
}
SCRIPT_FUNCTION(DllWriteBoolPos) {
  return WriteValueAt(TextArgument(arg4), arg1, arg3, EncodeBool(arg2));
}
SCRIPT_FUNCTION(DllEreaseBytes) { return EraseBytes(TextArgument(arg3), arg1, arg2); }

// ---- file system and file dialogs
SCRIPT_FUNCTION(DllOpenFile) {
  return OpenFileDialog(StringArgument(arg1), StringArgument(arg2), StringArgument(arg3));
}
SCRIPT_FUNCTION(DllSaveFile) {
  return SaveFileDialog(StringArgument(arg1), StringArgument(arg2), StringArgument(arg3),
                        StringArgument(arg4));
}
SCRIPT_FUNCTION(DllGetPath) { return GetCurrentPath(); }
SCRIPT_FUNCTION(DllGetWindowsPath) { return GetWindowsPath(); }
SCRIPT_FUNCTION(DllDeleteFile) { return DeleteNamedFile(TextArgument(arg1)); }
SCRIPT_FUNCTION(DllCreateDirectory) { return MakeDirectory(TextArgument(arg1)); }
SCRIPT_FUNCTION(DllRemoveDirectory) { return RemoveEmptyDirectory(TextArgument(arg1)); }
SCRIPT_FUNCTION(DllRemoveDirectoryComplete) {
  return RemoveDirectoryTree(TextArgument(arg1));
}
SCRIPT_FUNCTION(DllSetFileAttributes) { return SetAttributeCode(TextArgument(arg1), arg2); }
SCRIPT_FUNCTION(DllGetFileAttributes) { return GetAttributeCode(TextArgument(arg1)); }
SCRIPT_FUNCTION(DllListFiles) { return ListFiles(TextArgument(arg1)); }
SCRIPT_FUNCTION(DllListFolders) { return ListFolders(TextArgument(arg1)); }
SCRIPT_FUNCTION(DllCopyFileRelToAbs) {
  return CopyRelativeToAbsolute(TextArgument(arg1), TextArgument(arg2));
}
SCRIPT_FUNCTION(DllCopyFileRelToRel) {
  return CopyRelativeToRelative(TextArgument(arg1), TextArgument(arg2));
}
SCRIPT_FUNCTION(DllCopyFileAbsToRel) {
  return CopyAbsoluteToRelative(TextArgument(arg1), TextArgument(arg2));
}
SCRIPT_FUNCTION(DllCopyFileAbsToAbs) {
  return CopyAbsoluteToAbsolute(TextArgument(arg1), TextArgument(arg2));
}

// ---- registry

// ---- window, shell, message box, clipboard and help

// ---- background download

// ---- graphics queries and screenshots

// ---- MP3 playback

// ---- ID3v1 tags

// ---- system information
