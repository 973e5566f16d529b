// Clipboard text (CF_TEXT), with the engine window as the clipboard's user.
#include <windows.h>

#include <cstring>
#include <new>
#include <string>

#include "desktop.h"
#include "engine_window.h"
#include "result_strings.h"
#include "script_arguments.h"

namespace toolvane {
namespace {

// Open for the engine window while it lives, closed again at its end.
class OpenedClipboard {
 public:
  OpenedClipboard() : open_(OpenClipboard(EngineWindow()) != FALSE) {}
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  bool open() const { return open_; }

 private:
  bool open_;
};

// A shareable block holding the text and its terminator; null when the
// memory cannot be had.
HGLOBAL TextBlock(const char* text) {
  size_t size = strlen(text) + 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
  if (block == nullptr) return nullptr;
  void* memory = GlobalLock(block);
  if (memory == nullptr) {
    GlobalFree(block);
    return nullptr;
  }
  memcpy(memory, text, size);
  GlobalUnlock(block);
  return block;
}

}  // namespace

engine::var CopyIntoClipboard(const char* text) {
  OpenedClipboard clipboard;
  if (!clipboard.open()) return kNoHandle;
  EmptyClipboard();  // the engine window becomes the owner
  HGLOBAL block = TextBlock(text);
  if (block == nullptr) return kNoHandle;
  if (SetClipboardData(CF_TEXT, block) == nullptr) {
    GlobalFree(block);  // refused: the block is still ours
    return kNoHandle;
  }
  return kDone;  // the clipboard owns the block now
}

engine::var PasteFromClipboard() {
  OpenedClipboard clipboard;
  if (!clipboard.open()) return kNoHandle;
  HANDLE data = GetClipboardData(CF_TEXT);
  if (data == nullptr) return kDone;  // no text: the result string keeps its own
  const char* memory = static_cast<const char*>(GlobalLock(data));
  if (memory == nullptr) return kDone;
  // Read no further than the block, whether or not its text is terminated.
  size_t size = GlobalSize(data);
  size_t length = strnlen(memory, size);
  if (length < size) {
    SetReceiveStr1(memory);
  } else {
    // A text without its terminator: what the block holds, or nothing when
    // there is no memory for the copy (the block is unlocked either way).
    try {
      SetReceiveStr1(std::string(memory, length).c_str());
    } catch (const std::bad_alloc&) {
    }
  }
  GlobalUnlock(data);
  return kDone;
}

engine::var EmptyClipboardText() {
  OpenedClipboard clipboard;
  if (!clipboard.open()) return kNoHandle;
  EmptyClipboard();
  return kDone;
}

}  // namespace toolvane
