// The exported script functions of Toolvane: each takes the caller's
// arguments and hands them to the concern that owns the work.
#include <windows.h>

#include "download.h"
#include "graphics.h"
#include "id3_tags.h"
#include "mp3_playback.h"
#include "result_strings.h"
#include "script_args.h"
#include "script_function.h"

using namespace toolvane;

// The library entry succeeds for every notification and closes nothing.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

// ---- file slots and typed binary access

// ---- positional writes and byte erase

// ---- file system and file dialogs

// ---- registry

// ---- window, shell, message box, clipboard and help

// ---- background download

SCRIPT_FUNCTION(DllDownloadFileTo) { return DownloadFileTo(ArgText(arg1), ArgText(arg2)); }
SCRIPT_FUNCTION(DllDownloadGetProgress) { return DownloadProgress(); }
SCRIPT_FUNCTION(DllDownloadGetMaxProgress) { return DownloadMaxProgress(); }
SCRIPT_FUNCTION(DllStopDownload) { return StopDownload(); }

// ---- graphics queries and screenshots

SCRIPT_FUNCTION(DllGetImageWidth) {
  return Result(ImageInfo(ArgText(arg1), ImageField::kWidth));
}
SCRIPT_FUNCTION(DllGetImageHeight) {
  return Result(ImageInfo(ArgText(arg1), ImageField::kHeight));
}
SCRIPT_FUNCTION(DllGetImageFormat) {
  return Result(ImageInfo(ArgText(arg1), ImageField::kFormat));
}
SCRIPT_FUNCTION(DllGetImageMipLevels) {
  return Result(ImageInfo(ArgText(arg1), ImageField::kMipLevels));
}
SCRIPT_FUNCTION(DllEnableFullscreenDialog) {
  return Result(EnableFullscreenDialog(engine::VarToInt(arg1) != 0) ? kDone : kNothing);
}
SCRIPT_FUNCTION(DllGetRefreshRate) {
  return Result(DeviceInfo(DeviceField::kRefreshRate));
}
SCRIPT_FUNCTION(DllGetMaxTextureWidth) {
  return Result(DeviceInfo(DeviceField::kMaxTextureWidth));
}
SCRIPT_FUNCTION(DllGetMaxTextureHeight) {
  return Result(DeviceInfo(DeviceField::kMaxTextureHeight));
}
SCRIPT_FUNCTION(DllGetMaxAnisotrophy) {
  return Result(DeviceInfo(DeviceField::kMaxAnisotropy));
}
SCRIPT_FUNCTION(DllGetAdapterName) {
  return Result(WriteAdapterName() ? kDone : kNothing);
}
SCRIPT_FUNCTION(DllScreenshotSetData) {
  return SetScreenshotRect(arg1, arg2, arg3, arg4);  // bottom, plain
}
SCRIPT_FUNCTION(DllScreenshot) {
  return SaveScreenshot(ArgText(arg1), engine::VarToInt(arg2));
}
SCRIPT_FUNCTION(DllSaveBitmap) { return SaveBitmap(ArgText(arg1), ArgText(arg2)); }

// ---- MP3 playback

SCRIPT_FUNCTION(dll_mp3init) { return Mp3Init(ArgText(arg1)); }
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

SCRIPT_FUNCTION(DllGetMp3InfoFromFilename) { return ReadTagIntoStrings(ArgText(arg1)); }

// ---- system information
