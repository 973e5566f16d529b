// The exported script functions of Toolvane: each takes the caller's
// arguments and hands them to the concern that owns the work.
#include <windows.h>

#include "result_strings.h"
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

// ---- graphics queries and screenshots

// ---- MP3 playback

// ---- ID3v1 tags

// ---- system information
