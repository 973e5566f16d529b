// Clipboard text, copied, pasted and emptied as the scripts do it, and
// checked against what the system's clipboard holds.
#include <windows.h>

#include <string>
#include <thread>

#include "plugin_fixture.h"

namespace {

using namespace testing_support;

// Drives the plugin's copy, paste and empty functions through script calls and compares the
// outcome with what the Win32 clipboard itself reports. Before each test the result string is
// defined with room for 64 bytes and the text "untouched", so a paste that writes nothing can be
// told from one that writes an empty text. The two static helpers reach the clipboard without the
// plugin, and close it again so that the next plugin call can open it.
class ClipboardTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    host->DefineString("DllReceiveStr1", "untouched", 64);
  }
  std::string Received() { return host->Text("DllReceiveStr1"); }

  // The clipboard's CF_TEXT as the system gives it to any program; "(none)"
  // when it holds no text.
  static std::string SystemText() {
    if (!OpenClipboard(nullptr)) return "(not open)";
    std::string text = "(none)";
    // The handle stays the clipboard's property: its text is copied out before the clipboard is
    // closed, and the handle is not freed.
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
      text = static_cast<const char*>(GlobalLock(data));
      GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
  }
  static void PutSystemText(const char* text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    size_t size = strlen(text) + 1;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    memcpy(GlobalLock(block), text, size);
    GlobalUnlock(block);
    // From here the system owns the block, so it is not freed; it has to be movable and unlocked
    // by now.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
  }
};

TEST_F(ClipboardTest, CopiedTextIsPastedBack) {
  EXPECT_EQ(Call("DllCopyIntoClipboard", Text("abc")), IntToVar(1));
  EXPECT_EQ(SystemText(), "abc");
  // The owner is the window that was named when the clipboard was opened and emptied, so this
  // fails if the copy names another window or none.
  EXPECT_EQ(GetClipboardOwner(), host->Window());
  EXPECT_EQ(Call("DllPasteFromClipboard"), IntToVar(1));
  EXPECT_EQ(Received(), "abc");

  // An empty text still counts as text: the clipboard holds "" and not "(none)", and pasting it
  // overwrites the "abc" received before.
  EXPECT_EQ(Call("DllCopyIntoClipboard", Text("")), IntToVar(1));
  EXPECT_EQ(SystemText(), "");
  Call("DllPasteFromClipboard");
  EXPECT_EQ(Received(), "");
}

TEST_F(ClipboardTest, TextOfOtherProgramsIsPastedCutToTheResultString) {
  std::string longText(200, 'p');
  PutSystemText(longText.c_str());
  EXPECT_EQ(Call("DllPasteFromClipboard"), IntToVar(1));
  // 64 bytes hold 63 characters and the closing zero, so 63 of the 200 arrive.
  EXPECT_EQ(Received(), longText.substr(0, 63));
}

TEST_F(ClipboardTest, WithoutTextPasteKeepsTheResultString) {
  Call("DllCopyIntoClipboard", Text("abc"));
  EXPECT_EQ(Call("DllEmptyClipboard"), IntToVar(1));
  EXPECT_EQ(SystemText(), "(none)");
  EXPECT_EQ(Call("DllPasteFromClipboard"), IntToVar(1));
  EXPECT_EQ(Received(), "untouched");

  // Data of another format only.
  UINT format = RegisterClipboardFormatA("Toolvane test data");
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
  SetClipboardData(format, block);
  CloseClipboard();
  EXPECT_EQ(Call("DllPasteFromClipboard"), IntToVar(1));
  EXPECT_EQ(Received(), "untouched");
}

TEST_F(ClipboardTest, AClipboardHeldByAnotherWindowIsRefused) {
  PutSystemText("kept");
  HANDLE held = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // The holder needs a thread of its own because it must keep the clipboard open while the calls
  // below run, and a window can be destroyed only by the thread that created it. It signals even
  // when opening failed, so the test does not sit out the minute.
  std::thread holder([&] {
    HWND window = CreateWindowExA(0, "STATIC", "holder", 0, 0, 0, 1, 1, nullptr, nullptr,
                                  nullptr, nullptr);
    BOOL opened = OpenClipboard(window);
    SetEvent(held);
    WaitForSingleObject(release, 60000);
    if (opened) CloseClipboard();
    DestroyWindow(window);
  });
  WaitForSingleObject(held, 60000);
  EXPECT_EQ(Call("DllCopyIntoClipboard", Text("new")), IntToVar(-1));
  EXPECT_EQ(Call("DllPasteFromClipboard"), IntToVar(-1));
  EXPECT_EQ(Call("DllEmptyClipboard"), IntToVar(-1));
  // Must come before the join, which would otherwise last until the holder's own wait runs out;
  // after the join the clipboard is closed again and can be read.
  SetEvent(release);
  holder.join();
  CloseHandle(held);
  CloseHandle(release);
  EXPECT_EQ(SystemText(), "kept");
  EXPECT_EQ(Received(), "untouched");
}

}  // namespace
