// The open and save dialogs, shown for real: a second thread plays the
// player, finds the dialog by its title, types a name and confirms it, or
// cancels, and answers the dialog's own questions.
#include <windows.h>

#include <dlgs.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "file_test_support.h"
#include "waiting.h"

namespace {

using namespace testing_support;

// What the player does after confirming: expect no question, press Yes on it, or press OK on it
// and then cancel the file dialog, which is still open behind it.
enum class Prompt { kNone, kAnswerYes, kAcknowledgeThenCancel };

// Answers the next file dialog titled `title`; typing nothing cancels it.
class DialogPlayer {
 public:
  // Must be created before the dialog call, because that call blocks the test's thread until the
  // dialog closes. The player's thread starts at once and looks for the title, which has to match
  // the one passed to the call.
  DialogPlayer(std::string title, std::string typed, Prompt prompt = Prompt::kNone)
      : title_(std::move(title)), typed_(std::move(typed)), prompt_(prompt),
        thread_([this] { Play(); }) {}
  // Joins even when a test leaves early, since destroying a std::thread that is still joinable
  // ends the program.
  ~DialogPlayer() { Finished(); }

  // Called once the dialog call has returned.
  void Finished() {
    // The flag is set before the join because Play ends in Rescue, which loops until it sees the
    // flag. A second call finds nothing to join and does no harm.
    done_ = true;
    if (thread_.joinable()) thread_.join();
  }
  bool sawDialog() const { return sawDialog_; }
  bool sawPrompt() const { return sawPrompt_; }
  int filterCount() const { return filterCount_; }

 private:
  // Polls `find` until it gives a window, the call returns or time runs out.
  HWND WaitFor(const std::function<HWND()>& find) {
    HWND found = nullptr;
    // Gives up with null when the call returns first or after the default limit of 20 seconds.
    WaitUntil([&] { return (found = find()) != nullptr || done_; });
    return found;
  }

  static bool IsDialog(HWND window) {
    // #32770 is the window class of system dialogs. A longer class name is cut to 15 characters,
    // which still cannot equal these six.
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    return std::string(name) == "#32770";
  }

  struct Search {
    HWND dialog;
    HWND found;
  };
  static BOOL CALLBACK FindOther(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    // TRUE moves on to the next window; FALSE below ends the enumeration with the match stored.
    if (window == search->dialog || !IsWindowVisible(window) || !IsDialog(window)) return TRUE;
    search->found = window;
    return FALSE;
  }
  // A visible dialog of the thread that runs `dialog`, other than `dialog`.
  static HWND OtherDialogOfThread(HWND dialog) {
    // May live on the stack, as the enumeration calls back before it returns.
    Search search{dialog, nullptr};
    EnumThreadWindows(GetWindowThreadProcessId(dialog, nullptr), FindOther,
                      reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  static BOOL CALLBACK CancelOwnDialog(HWND window, LPARAM) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // EnumWindows covers the top-level windows of other programs too, so the process is compared
    // before anything is cancelled.
    if (process == GetCurrentProcessId() && IsDialog(window)) {
      // Posted rather than sent, so the player's thread does not wait for the dialog to handle it.
      PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    }
    return TRUE;
  }
  // Cancels every dialog of this process until the call returns, so that a
  // failing test ends instead of waiting forever.
  void Rescue() {
    while (!done_) {
      EnumWindows(CancelOwnDialog, 0);
      // Starts another round after 200 ms, for dialogs that opened since the last one, but ends
      // early once the call has returned.
      WaitUntil([this] { return done_.load(); }, 200);
    }
  }

  void Play() {
    HWND dialog = WaitFor([this] { return FindWindowA("#32770", title_.c_str()); });
    if (dialog == nullptr) return Rescue();
    sawDialog_ = true;
    // cmb1 is the list of file types. It is read while the dialog is certainly open, before
    // anything below can close it.
    filterCount_ = static_cast<int>(SendDlgItemMessageA(dialog, cmb1, CB_GETCOUNT, 0, 0));
    if (typed_.empty()) {
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      return Rescue();
    }
    // cmb13 is the file name box. Setting its text waits for the dialog, so the name is in place
    // before the OK posted next is handled.
    SetDlgItemTextA(dialog, cmb13, typed_.c_str());
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    if (prompt_ != Prompt::kNone) {
      // The dialog's own message box runs on the dialog's thread, which is how it is told apart
      // from other windows.
      HWND question = WaitFor([dialog] { return OtherDialogOfThread(dialog); });
      if (question != nullptr) {
        sawPrompt_ = true;
        PostMessageA(question, WM_COMMAND, prompt_ == Prompt::kAnswerYes ? IDYES : IDOK, 0);
      }
      if (prompt_ == Prompt::kAcknowledgeThenCancel) {
        // An inverted search: it gives the old handle once that window is gone, which ends the
        // wait. The file dialog is cancelled only after that, when its message no longer blocks
        // it.
        WaitFor([question] { return IsWindow(question) ? nullptr : question; });
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      }
    }
    Rescue();
  }

  std::string title_;
  std::string typed_;
  Prompt prompt_;
  // These four are written by one thread and read by the other, hence atomic.
  std::atomic<bool> done_{false};
  std::atomic<bool> sawDialog_{false};
  std::atomic<bool> sawPrompt_{false};
  // -1 means the list was not read, as opposed to 0 for an empty one.
  std::atomic<int> filterCount_{-1};
  // Stays the last member: members are built in order of declaration, and the thread uses the ones
  // above as soon as it starts.
  std::thread thread_;
};

class FileDialogsTest : public ToolvaneFileTest {
 protected:
  void SetUp() override {
    ToolvaneFileTest::SetUp();
    // Known texts in both receivers let a test see that a cancelled dialog wrote to neither.
    host->SetText("DllReceiveStr1", "title before");
    host->SetText("DllReceiveStr2", "path before");
    CreateDirectoryA(Path("levels").c_str(), nullptr);
    WriteWholeFile(Path("levels\\alley.lvl"), "level");
  }
  int32_t OpenDialog(DialogPlayer& player, const std::string& title, int32_t filter) {
    int32_t result = Call("DllOpenFile", Str(title), filter, Str(Path("levels")));
    // Joining here makes the player's observations final before the test reads them.
    player.Finished();
    return result;
  }
  int32_t SaveDialog(DialogPlayer& player, const std::string& title, int32_t filter,
                     const std::string& extension) {
    int32_t result = Call("DllSaveFile", Str(title), filter, Str(Path("levels")), Str(extension));
    player.Finished();
    return result;
  }
  const std::string kFilter = "Levels|*.lvl|All files|*.*|";
};

TEST_F(FileDialogsTest, ConfirmingAFileWritesItsTitleAndItsFullPath) {
  const std::string before = CurrentDirectory();
  engine::ScriptString* filter = host->DefineString("level_filter", kFilter, 64);
  DialogPlayer player("Choose a level", Path("levels\\alley.lvl"));
  EXPECT_EQ(OpenDialog(player, "Choose a level", Arg(filter)), IntToVar(1));
  EXPECT_TRUE(player.sawDialog());
  EXPECT_EQ(player.filterCount(), 2) << "two description and pattern pairs";
  EXPECT_EQ(Received1(), "alley.lvl");
  EXPECT_EQ(Received2(), Path("levels\\alley.lvl"));
  // The bars are replaced by zero characters in the script's own buffer, so its text now ends
  // after the six letters of "Levels". Index 6 holds the zero and index 7 the star of "*.lvl".
  EXPECT_EQ(host->Text("level_filter"), "Levels") << "the filter keeps its list form";
  EXPECT_EQ(filter->chars[7], '*');
  EXPECT_EQ(CurrentDirectory(), before) << "choosing changes no directory";
}

TEST_F(FileDialogsTest, ANameAloneIsTakenFromTheInitialDirectory) {
  DialogPlayer player("Choose a level", "alley.lvl");
  EXPECT_EQ(OpenDialog(player, "Choose a level", Str(kFilter)), IntToVar(1));
  EXPECT_EQ(Received1(), "alley.lvl");
  EXPECT_EQ(Received2(), Path("levels\\alley.lvl"));
}

TEST_F(FileDialogsTest, CancellingEitherDialogWritesNothing) {
  DialogPlayer opener("Open cancelled", "");
  EXPECT_EQ(OpenDialog(opener, "Open cancelled", Str(kFilter)), 0);
  EXPECT_TRUE(opener.sawDialog());
  DialogPlayer saver("Save cancelled", "");
  EXPECT_EQ(SaveDialog(saver, "Save cancelled", Str(kFilter), "sav"), 0);
  EXPECT_TRUE(saver.sawDialog());
  EXPECT_EQ(Received1(), "title before");
  EXPECT_EQ(Received2(), "path before");
}

TEST_F(FileDialogsTest, TheOpenDialogInsistsOnAnExistingFile) {
  // Acknowledging the message leaves the file dialog open, so the player has to cancel it, and the
  // call gives 0 as for any cancel.
  DialogPlayer player("Open missing", Path("levels\\none.lvl"), Prompt::kAcknowledgeThenCancel);
  EXPECT_EQ(OpenDialog(player, "Open missing", Str(kFilter)), 0);
  EXPECT_TRUE(player.sawPrompt()) << "the dialog says the file does not exist";
  EXPECT_EQ(Received2(), "path before");
}

TEST_F(FileDialogsTest, TheSaveDialogAddsTheDefaultExtension) {
  const std::string before = CurrentDirectory();
  // The typed name has no extension, so the "sav" passed below has to complete it.
  DialogPlayer player("Save the game", Path("game"));
  EXPECT_EQ(SaveDialog(player, "Save the game", Str("All files|*.*|"), "sav"), IntToVar(1));
  EXPECT_EQ(Received1(), "game.sav");
  EXPECT_EQ(Received2(), Path("game.sav"));
  EXPECT_FALSE(FileExists(Path("game.sav"))) << "the dialog only names the file";
  EXPECT_EQ(CurrentDirectory(), before);
}

TEST_F(FileDialogsTest, TheSaveDialogAsksBeforeReplacingAFile) {
  DialogPlayer player("Save over", Path("levels\\alley.lvl"), Prompt::kAnswerYes);
  EXPECT_EQ(SaveDialog(player, "Save over", Str(kFilter), "lvl"), IntToVar(1));
  EXPECT_TRUE(player.sawPrompt());
  EXPECT_EQ(Received2(), Path("levels\\alley.lvl"));
}

TEST_F(FileDialogsTest, AFilterWithoutItsLastBarStillEndsWhereItsBufferEnds) {
  // The text has 12 characters and the buffer 13, so after the terminator there is no room to add
  // a second zero to close the list.
  const std::string tight = "Levels|*.lvl";
  engine::ScriptString* filter =
      host->DefineString("tight_filter", tight, static_cast<int32_t>(tight.size() + 1));
  DialogPlayer player("Tight filter", "alley.lvl");
  EXPECT_EQ(OpenDialog(player, "Tight filter", Arg(filter)), IntToVar(1));
  EXPECT_EQ(player.filterCount(), 1);
  EXPECT_EQ(Received1(), "alley.lvl");
  EXPECT_EQ(host->Text("tight_filter"), "Levels");
}

}  // namespace
