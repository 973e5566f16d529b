/*
 * Carries text between UTF-16, the ANSI code page and UTF-8. UTF-16 is the hub: Widen leads into
 * it and Narrow leads out of it to either byte encoding. Print and PrintError share Write, which
 * chooses its route by whether the standard handle is a console.
 */
#include "console_text.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdarg>

namespace demo {
namespace {

std::wstring Widen(const std::string& text, unsigned codePage) {
  if (text.empty()) return std::wstring();
  // Called twice: with no buffer it only returns the size needed. The API rejects a length of 0,
  // hence the early return above.
  const int size = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0);
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), &wide[0], size);
  return wide;
}

// Without best-fit mapping: a character the code page lacks reads as "?"
// (and is reported), never as a look-alike letter.
std::string Narrow(const std::wstring& wide, unsigned codePage, bool* lossy) {
  if (wide.empty()) return std::string();
  const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  // For CP_UTF8 Windows accepts neither that flag nor a pointer here, so *lossy becomes false for
  // UTF-8.
  BOOL* used = codePage == CP_UTF8 ? nullptr : &usedDefault;
  const int size = WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, used);
  std::string text(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), &text[0], size,
                      nullptr, used);
  if (lossy != nullptr) *lossy = usedDefault != FALSE;
  return text;
}

void Write(FILE* stream, DWORD handleId, const std::string& text) {
  const std::wstring wide = Widen(text, GameCodePage());
  DWORD mode = 0;
  HANDLE handle = GetStdHandle(handleId);
  // GetConsoleMode succeeds only on a console; a file or pipe falls through to UTF-8.
  if (GetConsoleMode(handle, &mode)) {
    // WriteConsoleW bypasses the stream's buffer, so text still waiting there must go out first to
    // keep its order.
    fflush(stream);
    DWORD written = 0;
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return;
  }
  const std::string utf8 = Narrow(wide, CP_UTF8, nullptr);
  fwrite(utf8.data(), 1, utf8.size(), stream);
}

}  // namespace

std::vector<CommandArgument> CommandLineArguments() {
  std::vector<CommandArgument> arguments;
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (argv == nullptr) return arguments;
  for (int i = 1; i < count; ++i) {
    CommandArgument argument;
    argument.typed = argv[i];
    argument.text = Narrow(argument.typed, GameCodePage(), &argument.lossy);
    arguments.push_back(argument);
  }
  // The strings share one block with argv, freed only after the loop has copied them.
  LocalFree(argv);
  return arguments;
}

unsigned GameCodePage() { return GetACP(); }

std::string WideToUtf8(const std::wstring& text) { return Narrow(text, CP_UTF8, nullptr); }

void Print(const std::string& text) { Write(stdout, STD_OUTPUT_HANDLE, text); }

void PrintError(const std::string& text) {
  // Otherwise buffered normal output could appear after an error printed later.
  fflush(stdout);
  Write(stderr, STD_ERROR_HANDLE, text);
}

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  // Measuring uses up args, so the real formatting below needs the copy.
  const int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  if (size > 0) std::vsnprintf(&text[0], text.size() + 1, format, again);
  va_end(again);
  return text;
}

}  // namespace demo
