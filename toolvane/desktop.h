// Small services of the Windows desktop for the scripts: tests on a text's
// first character, the shell, the engine window, message boxes, help files
// and clipboard text. Each returns the result for the scripts.
#pragma once

#include <cstdint>
#include "result_codes.h"

namespace toolvane {

// 1 when the test holds for the first character of `text`, else 0.
engine::var IsFirstCharLower(const char* text);
engine::var IsFirstCharUpper(const char* text);
engine::var IsFirstCharAlpha(const char* text);
engine::var IsFirstCharAlphaNum(const char* text);

engine::var OpenInternetExplorer(const char* address);
engine::var OpenInternet(const char* target);
engine::var OpenFileLocal(const char* name);
engine::var OpenFileAbsolute(const char* path);

engine::var MinimizeWindow();
engine::var RepositionWindow(int32_t x, int32_t y);
engine::var SetTitle(const char* text);
engine::var GetTitle();

engine::var ShowMessageBox(const char* text, const char* caption, int32_t iconCode,
                       int32_t buttonCode);

engine::var OpenHelpFile(const char* file);

engine::var CopyIntoClipboard(const char* text);
engine::var PasteFromClipboard();
engine::var EmptyClipboardText();

}  // namespace toolvane
