/*
 * Shows the Windows common dialogs for opening and saving a file, with one shared routine filling
 * the dialog record from the script's strings. The filter goes in as a separate copy that must
 * outlive the dialog call, while the other texts are passed as pointers.
 */
#include "file_dialogs.h"

#include <windows.h>

#include <commdlg.h>

#include <cstddef>
#include <vector>

#include "result_strings.h"
#include "script_arguments.h"

namespace toolvane {
namespace {

using engine::ScriptString;
using engine::var;

// The record without the members that Windows 2000 added.
constexpr DWORD kRecordSize = 76;
// Holds only with 4-byte pointers, where the member starts at 72 and 72 + 4 = 76; a 64-bit build
// stops here.
static_assert(offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(LPCSTR) == kRecordSize,
              "the record up to its template name");
constexpr DWORD kPathBuffer = 512;

const char* TextOrNone(const ScriptString* string) {
  return string == nullptr ? nullptr : engine::StringText(string);
}

// Turns every "|" of the script's whole buffer into a zero byte, in place,
// and returns a copy that ends with the two zero bytes the dialog needs even
// when the script's buffer does not.
std::vector<char> FilterList(ScriptString* filter) {
  // An empty list makes RunDialog pass a null filter. A length of 10 holding "Text|*.txt" gives 12
  // bytes: the two parts split by a zero, then two more zeros.
  if (filter == nullptr || filter->chars == nullptr || filter->length < 1) return {};
  char* chars = filter->chars;
  for (int32_t i = 0; i < filter->length; ++i) {
    if (chars[i] == '|') chars[i] = '\0';
  }
  std::vector<char> list(chars, chars + filter->length);
  list.push_back('\0');
  list.push_back('\0');
  return list;
}

var RunDialog(bool save, ScriptString* title, ScriptString* filter,
              ScriptString* initialDirectory, ScriptString* defaultExtension) {
  std::vector<char> filterList = FilterList(filter);
  // The dialog reads this buffer too: starting with a zero byte, it suggests no file name.
  char path[kPathBuffer] = {};
  char fileTitle[kPathBuffer] = {};
  OPENFILENAMEA dialog{};
  dialog.lStructSize = kRecordSize;
  dialog.lpstrFilter = filterList.empty() ? nullptr : filterList.data();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path;
  dialog.nMaxFile = kPathBuffer;
  dialog.lpstrFileTitle = fileTitle;
  dialog.nMaxFileTitle = kPathBuffer;
  dialog.lpstrInitialDir = TextOrNone(initialDirectory);
  dialog.lpstrTitle = TextOrNone(title);
  dialog.lpstrDefExt = save ? TextOrNone(defaultExtension) : nullptr;
  // OFN_NOCHANGEDIR because RelativeName builds paths from the process's current folder, which
  // browsing could otherwise move.
  dialog.Flags = save ? (OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR)
                      : (OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR);
  BOOL chosen = save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
  // A cancel, an error and a path too long for the buffer all arrive here as FALSE.
  if (!chosen) return kNothing;
  SetReceiveStr1(fileTitle);
  SetReceiveStr2(path);
  return kDone;
}

}  // namespace

var OpenFileDialog(ScriptString* title, ScriptString* filter,
                   ScriptString* initialDirectory) {
  return RunDialog(false, title, filter, initialDirectory, nullptr);
}

var SaveFileDialog(ScriptString* title, ScriptString* filter,
                   ScriptString* initialDirectory, ScriptString* defaultExtension) {
  return RunDialog(true, title, filter, initialDirectory, defaultExtension);
}

}  // namespace toolvane
