// Small services of the Windows desktop for the scripts: tests on a text's
// first character, the shell, the engine window, message boxes, help files
// and clipboard text. Each returns the integer result for the scripts.
#pragma once

#include <cstdint>

namespace toolvane {

// 1 when the test holds for the first character of `text`, else 0.
int32_t IsFirstCharLower(const char* text);
int32_t IsFirstCharUpper(const char* text);
int32_t IsFirstCharAlpha(const char* text);
int32_t IsFirstCharAlphaNum(const char* text);

int32_t OpenInternetExplorer(const char* address);
int32_t OpenInternet(const char* target);
int32_t OpenFileLocal(const char* name);
int32_t OpenFileAbsolute(const char* path);

int32_t MinimizeWindow();
int32_t RepositionWindow(int32_t x, int32_t y);
int32_t SetTitle(const char* text);
int32_t GetTitle();

int32_t ShowMessageBox(const char* text, const char* caption, int32_t iconCode,
                       int32_t buttonCode);

int32_t OpenHelpFile(const char* file);

int32_t CopyIntoClipboard(const char* text);
int32_t PasteFromClipboard();
int32_t EmptyClipboardText();

}  // namespace toolvane
