// The file system functions: directories, attributes, listings and copies,
// called the way the game's scripts call them.
#include <windows.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../../toolvane/attribute_codes.h"
#include "file_test_support.h"
#include "unix_side.h"

namespace {

using namespace testing_support;

// Calls the plug-in's file functions by name and checks both the result and what is left on disk.
// Path() places the names in the fixture's temporary folder, and text results come back through
// the string DllReceiveStr1, which Received1() reads. Results compared with IntToVar are
// fixed-point, 1 being stored as 1024, while a bare 0 or 1 is the raw integer, so the two kinds of
// 1 are different results. Tests with relative names first move the process's current directory
// with CurrentDirectoryScope, which puts it back at the end of the scope. Tests that depend on
// Wine, a mapped drive or a mount skip themselves where these are not to be had.
class FileSystemTest : public ToolvaneFileTest {
 protected:
  // The names of a listing text, each followed by "|\n" (false if not).
  static bool SplitListing(const std::string& text, std::multiset<std::string>* names) {
    // "a|\nb|\n" gives "a" and "b", and an empty text gives no names and true. A last name without
    // its "|\n" gives false, with the names before it already inserted.
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find("|\n", start);
      if (end == std::string::npos) return false;
      names->insert(text.substr(start, end - start));
      // Steps over both characters of the terminator, so the next name does not begin with the
      // line feed.
      start = end + 2;
    }
    return true;
  }
  // A multiset leaves the order of the listing open, yet still shows a name that was listed twice.
  std::multiset<std::string> Listed() {
    std::multiset<std::string> names;
    EXPECT_TRUE(SplitListing(Received1(), &names)) << Received1();
    return names;
  }
  // CreateDirectoryA makes only the last part of a path, so parents have to be made first. The
  // result is not looked at; a folder that was not made shows up in the checks that follow.
  void MakeFolder(const std::string& name) { CreateDirectoryA(Path(name).c_str(), nullptr); }
};

TEST_F(FileSystemTest, GetPathGivesTheCurrentDirectory) {
  // The scope moves the whole process, plug-in included, so the function under test sees the
  // temporary folder as its current directory.
  CurrentDirectoryScope inFolder(folder.path());
  EXPECT_EQ(Call("DllGetPath"), IntToVar(1));
  EXPECT_EQ(Received1(), CurrentDirectory());
  EXPECT_EQ(Received1(), folder.path());
}

TEST_F(FileSystemTest, GetWindowsPathGivesTheWindowsDirectory) {
  char windows[MAX_PATH] = {};
  GetWindowsDirectoryA(windows, MAX_PATH);
  EXPECT_EQ(Call("DllGetWindowsPath"), IntToVar(1));
  EXPECT_EQ(Received1(), windows);
}

TEST_F(FileSystemTest, DeleteAndCreateReportSuccessWhateverHappened) {
  WriteWholeFile(Path("old.sav"), "x");
  EXPECT_EQ(Call("DllDeleteFile", Str(Path("old.sav"))), IntToVar(1));
  EXPECT_FALSE(FileExists(Path("old.sav")));
  // The file went with the first call, so this one has nothing to do and still gives 1. Scripts
  // cannot tell the two cases apart by the result.
  EXPECT_EQ(Call("DllDeleteFile", Str(Path("old.sav"))), IntToVar(1)) << "nothing to delete";

  EXPECT_EQ(Call("DllCreateDirectory", Str(Path("saves"))), IntToVar(1));
  EXPECT_EQ(GetFileAttributesA(Path("saves").c_str()) & FILE_ATTRIBUTE_DIRECTORY,
            static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_EQ(Call("DllCreateDirectory", Str(Path("saves"))), IntToVar(1)) << "already there";
  // The parent "none" does not exist, so no folder can be made, and the result is 1 all the same.
  // The check after it looks at the disk for that reason.
  EXPECT_EQ(Call("DllCreateDirectory", Str(Path("none\\deeper"))), IntToVar(1));
  EXPECT_FALSE(FileExists(Path("none\\deeper")));
}

TEST_F(FileSystemTest, RelativeNamesAreDeletedAndRemovedFromTheCurrentDirectory) {
  // From here on "old.sav" and Path("old.sav") name the same file: the calls use the short form,
  // the checks the full one.
  CurrentDirectoryScope inFolder(folder.path());
  WriteWholeFile(Path("old.sav"), "x");
  EXPECT_EQ(Call("DllDeleteFile", Str("old.sav")), IntToVar(1));
  EXPECT_FALSE(FileExists(Path("old.sav")));
  MakeFolder("empty");
  EXPECT_EQ(Call("DllRemoveDirectory", Str("empty")), IntToVar(1));
  EXPECT_FALSE(FileExists(Path("empty")));
  MakeFolder("tree");
  WriteWholeFile(Path("tree\\a.txt"), "a");
  EXPECT_EQ(Call("DllRemoveDirectoryComplete", Str("tree")), IntToVar(1));
  EXPECT_FALSE(FileExists(Path("tree")));
}

TEST_F(FileSystemTest, RemoveDirectoryTakesOnlyEmptyOnes) {
  MakeFolder("empty");
  MakeFolder("full");
  // One file is enough to make the folder count as full. The refusal below is a 0, unlike the
  // delete function's 1 for a file that is not there.
  WriteWholeFile(Path("full\\a.txt"), "a");
  EXPECT_EQ(Call("DllRemoveDirectory", Str(Path("empty"))), IntToVar(1));
  EXPECT_FALSE(FileExists(Path("empty")));
  EXPECT_EQ(Call("DllRemoveDirectory", Str(Path("full"))), 0);
  EXPECT_TRUE(FileExists(Path("full\\a.txt")));
  EXPECT_EQ(Call("DllRemoveDirectory", Str(Path("missing"))), 0);
}

TEST_F(FileSystemTest, RemoveDirectoryCompleteTakesTheWholeTree) {
  // The tree is three folders deep, with files at each depth and one folder without any, so both
  // the descent and the removal of empty branches are exercised.
  MakeFolder("tree");
  MakeFolder("tree\\maps");
  MakeFolder("tree\\maps\\old");
  MakeFolder("tree\\empty");
  WriteWholeFile(Path("tree\\a.txt"), "a");
  WriteWholeFile(Path("tree\\maps\\b.map"), "b");
  WriteWholeFile(Path("tree\\maps\\old\\c.map"), "c");
  WriteWholeFile(Path("tree\\maps\\locked.map"), "d");
  // Windows does not delete a file while it is read-only, so the removal has to clear that
  // attribute first. The hidden bit checks that the search does not pass such files over, which
  // would leave the folder full.
  SetFileAttributesA(Path("tree\\maps\\locked.map").c_str(),
                     FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  // Lies beside the tree, not in it, to show that the removal does not reach into the parent
  // folder.
  WriteWholeFile(Path("keep.txt"), "k");

  EXPECT_EQ(Call("DllRemoveDirectoryComplete", Str(Path("tree"))), IntToVar(1));
  EXPECT_FALSE(FileExists(Path("tree")));
  EXPECT_TRUE(FileExists(Path("keep.txt"))) << "only the named tree goes";
  EXPECT_EQ(Call("DllRemoveDirectoryComplete", Str(Path("tree"))), 0) << "nothing left";
}

// A file that cannot be deleted (held open without delete sharing) ends
// the removal: the result is 0 and the folder that holds it stays.
TEST_F(FileSystemTest, RemoveDirectoryCompleteStopsAtAFileItCannotDelete) {
  MakeFolder("tree");
  MakeFolder("tree\\busy");
  WriteWholeFile(Path("tree\\busy\\open.dat"), "o");
  // The share mode leaves out FILE_SHARE_DELETE, so deleting the file fails with a sharing
  // violation for as long as this handle is open.
  HANDLE held = CreateFileA(Path("tree\\busy\\open.dat").c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(Call("DllRemoveDirectoryComplete", Str(Path("tree"))), 0);
  EXPECT_TRUE(FileExists(Path("tree\\busy\\open.dat")));
  // Has to come before the second removal, which is expected to succeed on whatever the first one
  // left of the tree.
  CloseHandle(held);
  EXPECT_EQ(Call("DllRemoveDirectoryComplete", Str(Path("tree"))), IntToVar(1))
      << "once the file is free";
  EXPECT_FALSE(FileExists(Path("tree")));
}

TEST_F(FileSystemTest, RemoveDirectoryCompleteRefusesNamesItCannotHold) {
  // 300 characters for the name alone are already more than MAX_PATH (260), whatever the temporary
  // folder adds in front.
  EXPECT_EQ(Call("DllRemoveDirectoryComplete", Str(Path(std::string(300, 'd')))), 0);
  WriteWholeFile(Path("plain.txt"), "p");
  EXPECT_EQ(Call("DllRemoveDirectoryComplete", Str(Path("plain.txt"))), 0) << "a file";
  EXPECT_TRUE(FileExists(Path("plain.txt")));
}

// Names that resolve to a drive root, a share root, the current folder or
// one of its ancestors are refused with 0 and nothing removed. The drive is
// a letter of the test's own, mapped to its folder "drive", and the current
// folder is "@:\game\inner" on it ('@' stands for the letter).
class ProtectedFolderTest : public FileSystemTest,
                            public ::testing::WithParamInterface<const char*> {
 protected:
  // The files are written through the temporary folder, before the drive exists; the letter only
  // gives the same folder a second name. A letter of 0 means that no drive was mapped, and the
  // skip then keeps the test body from running.
  void SetUp() override {
    FileSystemTest::SetUp();
    MakeFolder("drive");
    MakeFolder("drive\\game");
    MakeFolder("drive\\game\\inner");
    MakeFolder("drive\\other");
    for (const char* file : kFiles) WriteWholeFile(Path(std::string("drive\\") + file), "k");
    letter = unix.MapDrive(Path("drive"));
    if (letter == 0) GTEST_SKIP() << "needs a drive letter mapped under Wine";
  }
  // Takes the name by value and changes the copy. If the letter were 'q', "@:\game" would become
  // "q:\game"; names without '@' come back as they are.
  std::string OnDrive(std::string name) const {
    std::replace(name.begin(), name.end(), '@', letter);
    return name;
  }
  // Looks through the temporary folder's own path and not through the mapped letter, so the answer
  // does not depend on the drive or on the current directory.
  bool AllKept() const {
    for (const char* file : kFiles) {
      if (!FileExists(Path(std::string("drive\\") + file))) return false;
    }
    return true;
  }

  // One file for each protected level: the drive's root, the current folder's parent and the
  // current folder itself. A removal that started at any of them would take at least one.
  static constexpr const char* kFiles[] = {"top.txt", "game\\keep.txt",
                                           "game\\inner\\keep.txt"};
  UnixSide unix;  // ends before the folder: the drive is unmapped first
  char letter = 0;
};

TEST_P(ProtectedFolderTest, IsRefusedAndKeepsEverything) {
  CurrentDirectoryScope inner(OnDrive("@:\\game\\inner"));
  // CurrentDirectoryScope does not report a failed change. Without this stop, names such as "."
  // and ".." would be resolved from some other folder, and the removal would be aimed there.
  ASSERT_EQ(CurrentDirectory(), OnDrive("@:\\game\\inner"));
  EXPECT_EQ(Call("DllRemoveDirectoryComplete", Str(OnDrive(GetParam()))), 0) << GetParam();
  EXPECT_TRUE(AllKept()) << GetParam();
  // This folder is empty and not an ancestor of the current one, so kFiles would not show its loss
  // if the drive's root were partly cleared.
  EXPECT_TRUE(FileExists(Path("drive\\other")));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProtectedFolderTest,
    ::testing::Values("@:", "@:\\", "@:/", "\\\\?\\@:\\", "\\\\.\\@:\\", "\\.", "\\",
                      "..\\..", ".", "..", ".\\", "inner\\..\\..", "@:\\game\\",
                      "\\\\?\\@:\\game", "@:\\GAME\\Inner\\..", "\\\\localhost\\share",
                      "\\\\localhost\\share\\", "\\\\localhost"));

// The current folder's parent named through the drive that maps the Unix
// root, not through the test's own letter.
TEST_F(ProtectedFolderTest, AnAncestorSpelledThroughAnotherDriveIsRefused) {
  // GetLogicalDrives sets one bit per letter, starting with bit 0 for A, so Z: is bit 25.
  if (!(GetLogicalDrives() & (1u << ('z' - 'a')))) GTEST_SKIP() << "needs the drive Z:";
  // A Unix path such as /tmp/t/drive/game becomes Z:/tmp/t/drive/game, and the next line turns the
  // slashes round.
  std::string game = "Z:" + UnixSide::UnixPath(Path("drive\\game"));
  std::replace(game.begin(), game.end(), '/', '\\');
  // Proves that the new spelling reaches the same folder. Otherwise the 0 below could just mean
  // that the path does not exist.
  ASSERT_TRUE(FileExists(game + "\\keep.txt")) << game;
  CurrentDirectoryScope inner(OnDrive("@:\\game\\inner"));
  EXPECT_EQ(Call("DllRemoveDirectoryComplete", Str(game)), 0) << game;
  EXPECT_TRUE(AllKept());
}

// A folder beside the current one, on the same drive, still goes.
TEST_F(ProtectedFolderTest, AFolderBesideTheCurrentOneIsRemoved) {
  CurrentDirectoryScope inner(OnDrive("@:\\game\\inner"));
  // From \game\inner the two steps up reach the root, and "other" is then a sibling of \game. It
  // shows that a relative name with ".." in it is not refused for its form, only for where it
  // leads.
  EXPECT_EQ(Call("DllRemoveDirectoryComplete", Str("..\\..\\other")), IntToVar(1));
  EXPECT_FALSE(FileExists(Path("drive\\other")));
  EXPECT_TRUE(AllKept());
}

// Links inside the named tree lead out of it: the removals take at most the
// link itself (under Wine, which cannot remove a link alone, not even that),
// never what it points to.
TEST_F(FileSystemTest, RemovalsNeverFollowLinksOutOfTheTree) {
  UnixSide unix;
  // An empty Unix path is taken as the sign that the test does not run under Wine, where the links
  // below could not be made.
  if (UnixSide::UnixPath(folder.path()).empty()) GTEST_SKIP() << "needs Wine";
  MakeFolder("outside");
  MakeFolder("outside\\full");
  MakeFolder("outside\\empty");
  WriteWholeFile(Path("outside\\file.txt"), "f");
  WriteWholeFile(Path("outside\\full\\inner.txt"), "i");
  MakeFolder("tree");
  WriteWholeFile(Path("tree\\own.txt"), "o");
  // Makes tree\file.txt, tree\full and tree\empty, each a link to the entry of the same name in
  // "outside". They cover a file, a folder with content and a folder that a plain directory
  // removal would accept.
  for (const char* name : {"file.txt", "full", "empty"}) {
    ASSERT_TRUE(unix.Link(UnixSide::UnixPath(Path(std::string("outside\\") + name)),
                          Path(std::string("tree\\") + name)))
        << name;
  }
  // Asked again after each call, so that a failure names the call that reached through a link.
  auto outsideKept = [&] {
    return FileExists(Path("outside\\file.txt")) && FileExists(Path("outside\\full\\inner.txt")) &&
           FileExists(Path("outside\\empty"));
  };

  EXPECT_EQ(Call("DllDeleteFile", Str(Path("tree\\file.txt"))), IntToVar(1));
  EXPECT_TRUE(outsideKept()) << "DllDeleteFile of a file link";
  // The result is left unchecked here and below, since it depends on whether the system can remove
  // a link by itself. What counts is that the target is still there.
  Call("DllRemoveDirectory", Str(Path("tree\\empty")));
  EXPECT_TRUE(outsideKept()) << "DllRemoveDirectory of a link to an empty folder";
  // The link may already be gone through the call before, and both outcomes are fine for this
  // check.
  Call("DllRemoveDirectoryComplete", Str(Path("tree\\empty")));
  EXPECT_TRUE(outsideKept()) << "a link to an empty folder, named";
  Call("DllRemoveDirectoryComplete", Str(Path("tree\\full")));
  EXPECT_TRUE(outsideKept()) << "a link to a full folder, named";
  // Comes last because it walks the folder with whichever links the earlier calls left in it.
  Call("DllRemoveDirectoryComplete", Str(Path("tree")));
  EXPECT_TRUE(outsideKept()) << "links inside the tree";
}

// A copy that does not fit on the target's disk (a small one of the test's
// own) leaves the old target as it was, and no temporary file behind.
struct CopyCall {
  // The name under which the plug-in's function is called; it also labels a failure.
  const char* function;
  // Whether the source, and in the next field the target, is passed relative to the current
  // directory or as a full path.
  bool relativeSource;
  bool relativeTarget;
};
const CopyCall kCopies[] = {
    {"DllCopyFileRelToAbs", true, false},
    {"DllCopyFileRelToRel", true, true},
    {"DllCopyFileAbsToRel", false, true},
    {"DllCopyFileAbsToAbs", false, false},
};

TEST_F(FileSystemTest, ACopyThatDoesNotFitKeepsTheOldTarget) {
  // A local, so it ends before the fixture's temporary folder, in which the small disk is mounted.
  UnixSide unix;
  MakeFolder("small");
  if (!unix.MountSmallDisk(Path("small"), 64)) GTEST_SKIP() << "needs a tmpfs mount (root)";
  // The old target takes 24 KiB of the small disk, and the 100 KiB source is the part that must
  // not fit.
  const std::string old(24 * 1024, 'o');
  WriteWholeFile(Path("small\\target.dat"), old);
  WriteWholeFile(Path("source.bin"), std::string(100 * 1024, 's'));
  CurrentDirectoryScope inFolder(folder.path());
  for (const CopyCall& copy : kCopies) {
    // The result is not compared, because the four functions report a failure differently;
    // FailedCopiesGiveTheirOwnResults covers that.
    Call(copy.function, Str(copy.relativeSource ? "source.bin" : Path("source.bin")),
         Str(copy.relativeTarget ? "small\\target.dat" : Path("small\\target.dat")));
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing 24 KiB of text.
    EXPECT_TRUE(ReadWholeFile(Path("small\\target.dat")) == old) << copy.function;
  }
  // The whole set is compared, so a temporary file left by any of the four attempts would show as
  // an extra name.
  EXPECT_EQ(NamesIn(Path("small")), (std::set<std::string>{"mounted", "target.dat"}));

  // With a source of four bytes the same call to the same target succeeds, which ties the failures
  // above to the size of the copy and not to the disk or the path.
  WriteWholeFile(Path("source.bin"), "fits");
  EXPECT_EQ(Call("DllCopyFileAbsToAbs", Str(Path("source.bin")), Str(Path("small\\target.dat"))),
            IntToVar(1));
  EXPECT_EQ(ReadWholeFile(Path("small\\target.dat")), "fits");
}

// A read-only source is copied (the copy is flushed before it takes the
// target's place); a read-only target is not replaced.
TEST_F(FileSystemTest, CopiesTakeReadOnlySourcesAndSpareReadOnlyTargets) {
  WriteWholeFile(Path("a.txt"), "alpha");
  SetFileAttributesA(Path("a.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(Call("DllCopyFileAbsToAbs", Str(Path("a.txt")), Str(Path("b.txt"))), IntToVar(1));
  EXPECT_EQ(ReadWholeFile(Path("b.txt")), "alpha");
  // A read-only file cannot be opened for writing, so the bit has to go before the new content is
  // written.
  SetFileAttributesA(Path("a.txt").c_str(), FILE_ATTRIBUTE_NORMAL);

  // The new content differs from what b.txt holds, so the last check can tell a spared target from
  // a replaced one.
  WriteWholeFile(Path("a.txt"), "other");
  SetFileAttributesA(Path("b.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(Call("DllCopyFileAbsToAbs", Str(Path("a.txt")), Str(Path("b.txt"))), 0);
  SetFileAttributesA(Path("b.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadWholeFile(Path("b.txt")), "alpha");
}

TEST_F(FileSystemTest, AttributeCodesMapBothWays) {
  // Codes 0 to 3 name one attribute each; every other set reads as 4.
  EXPECT_EQ(toolvane::AttributeCode(FILE_ATTRIBUTE_NORMAL), 0);
  EXPECT_EQ(toolvane::AttributeCode(FILE_ATTRIBUTE_HIDDEN), 1);
  EXPECT_EQ(toolvane::AttributeCode(FILE_ATTRIBUTE_READONLY), 2);
  EXPECT_EQ(toolvane::AttributeCode(FILE_ATTRIBUTE_SYSTEM), 3);
  EXPECT_EQ(toolvane::AttributeCode(FILE_ATTRIBUTE_ARCHIVE), 4);
  EXPECT_EQ(toolvane::AttributeCode(FILE_ATTRIBUTE_DIRECTORY), 4);
  // Both attributes have a code of their own, but a code stands for a single one, so the pair
  // falls to 4.
  EXPECT_EQ(toolvane::AttributeCode(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY), 4);
  // Codes outside 0 to 3 give 0, no attribute at all. That includes 4, which is an answer when
  // reading and cannot be set.
  EXPECT_EQ(toolvane::AttributeOfCode(-1), 0u);
  EXPECT_EQ(toolvane::AttributeOfCode(4), 0u);
}

TEST_F(FileSystemTest, SetFileAttributesReplacesTheWholeSet) {
  const std::string file = Path("ball.cfg");
  WriteWholeFile(file, "x");
  // The bits that the codes can set. Masking with it keeps the archive bit, which Windows manages
  // by itself, out of the comparison.
  const DWORD kVisible = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM;
  // The order matters, as each step starts from the attributes of the one before: after code 1 the
  // file is hidden, and code 2 must leave it read-only and no longer hidden. Code 0 comes last and
  // has to clear what code 3 set.
  struct Setting {
    int code;
    DWORD attribute;
  } settings[] = {{1, FILE_ATTRIBUTE_HIDDEN}, {2, FILE_ATTRIBUTE_READONLY},
                  {3, FILE_ATTRIBUTE_SYSTEM}, {0, 0}};
  for (const Setting& s : settings) {
    EXPECT_EQ(Call("DllSetFileAttributes", Str(file), IntToVar(s.code)), IntToVar(1));
    EXPECT_EQ(GetFileAttributesA(file.c_str()) & kVisible, s.attribute) << "code " << s.code;
  }
  // A file that carries the archive bit, alone or with another, reads as 4.
  EXPECT_EQ(GetFileAttributesA(file.c_str()) & ~FILE_ATTRIBUTE_NORMAL,
            static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(Call("DllGetFileAttributes", Str(file)), IntToVar(4));
  // Set directly, because no code produces this pair. The hidden bit also serves the check further
  // down that a refused code changes nothing.
  SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(Call("DllGetFileAttributes", Str(file)), IntToVar(4));
  EXPECT_EQ(Call("DllGetFileAttributes", Str(folder.path())), IntToVar(4)) << "a directory";

  EXPECT_EQ(Call("DllSetFileAttributes", Str(file), IntToVar(5)), IntToVar(-1));
  EXPECT_EQ(Call("DllSetFileAttributes", Str(file), IntToVar(-1)), IntToVar(-1));
  EXPECT_EQ(GetFileAttributesA(file.c_str()) & kVisible, static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN))
      << "an unknown code changes nothing";
  // The plain 0 is the same value as IntToVar(0), a valid code, so the -1 comes from the missing
  // file.
  EXPECT_EQ(Call("DllSetFileAttributes", Str(Path("missing")), 0), IntToVar(-1));
  EXPECT_EQ(Call("DllGetFileAttributes", Str(Path("missing"))), IntToVar(-1));
}

TEST_F(FileSystemTest, ListingsTakeFilesOrFoldersButNeverTheDots) {
  MakeFolder("levels");
  MakeFolder("levels\\bonus");
  MakeFolder("levels\\night");
  for (const char* name : {"one.lvl", "two.lvl", "notes.txt"}) {
    WriteWholeFile(Path(std::string("levels\\") + name), "x");
  }
  // The pattern * matches files, folders and the entries "." and "..", so the plug-in itself has
  // to sort them out.
  EXPECT_EQ(Call("DllListFolders", Str(Path("levels\\*"))), IntToVar(1));
  EXPECT_EQ(Listed(), (std::multiset<std::string>{"bonus", "night"}));
  EXPECT_EQ(Call("DllListFiles", Str(Path("levels\\*"))), IntToVar(1));
  EXPECT_EQ(Listed(), (std::multiset<std::string>{"one.lvl", "two.lvl", "notes.txt"}));
  EXPECT_EQ(Call("DllListFiles", Str(Path("levels\\*.lvl"))), IntToVar(1));
  EXPECT_EQ(Listed(), (std::multiset<std::string>{"one.lvl", "two.lvl"}));

  // Even an empty folder has "." and ".." to match, so the search succeeds and the result is 1
  // with an empty text. A pattern that matches nothing, further down, gives -1 instead.
  EXPECT_EQ(Call("DllListFiles", Str(Path("levels\\bonus\\*"))), IntToVar(1));
  EXPECT_EQ(Received1(), "") << "a folder without files";
  EXPECT_EQ(Call("DllListFolders", Str(Path("levels\\bonus\\*"))), IntToVar(1));
  EXPECT_EQ(Received1(), "");

  // A marker: on -1 the receiving string must stay as it was and not be emptied.
  host->SetText("DllReceiveStr1", "kept");
  EXPECT_EQ(Call("DllListFiles", Str(Path("levels\\*.none"))), IntToVar(-1));
  EXPECT_EQ(Call("DllListFolders", Str(Path("missing\\*"))), IntToVar(-1));
  EXPECT_EQ(Received1(), "kept");
}

TEST_F(FileSystemTest, AListingStopsBeforeTheNameThatPassesTheLimit) {
  MakeFolder("many");
  for (int i = 0; i < 180; ++i) {
    // The numbers run from 1000 to 1179, four digits each, so every name is 6 + 4 + 10 = 20
    // characters long. The sums below depend on that.
    std::string name = "entry_" + std::to_string(1000 + i) + "_abcdefghi";  // 20 characters
    ASSERT_EQ(name.size(), 20u);
    WriteWholeFile(Path("many\\" + name), "");
  }
  // The result 2 tells the script that the listing was cut; 1 means it is complete.
  EXPECT_EQ(Call("DllListFiles", Str(Path("many\\*"))), IntToVar(2));
  std::multiset<std::string> listed = Listed();
  EXPECT_EQ(listed.size(), 178u) << "178 * 23 = 4094 fits, 179 * 23 does not";
  // A name takes 22 characters in the text, 20 and the "|\n", but counts as 23 towards the limit.
  // The text is therefore 178 * 22 = 3916 long when the listing stops.
  EXPECT_EQ(Received1().size(), 178u * 22);

  // Taking two of the 180 files away leaves 178, the largest number that fits, so the result
  // changes from 2 to 1 exactly at the limit.
  DeleteFileA(Path("many\\entry_1000_abcdefghi").c_str());
  DeleteFileA(Path("many\\entry_1001_abcdefghi").c_str());
  EXPECT_EQ(Call("DllListFiles", Str(Path("many\\*"))), IntToVar(1)) << "178 names fit";
  EXPECT_EQ(Listed().size(), 178u);
}

TEST_F(FileSystemTest, CopiesReplaceTheTargetAndTakeRelativeNamesFromTheCurrentDirectory) {
  MakeFolder("sub");
  WriteWholeFile(Path("a.txt"), "alpha");
  WriteWholeFile(Path("sub\\b.txt"), "old");
  CurrentDirectoryScope inFolder(folder.path());

  EXPECT_EQ(Call("DllCopyFileRelToAbs", Str("a.txt"), Str(Path("sub\\b.txt"))), 1)
      << "a plain 1";
  EXPECT_EQ(ReadWholeFile(Path("sub\\b.txt")), "alpha") << "the target is replaced";
  // Both functions with a relative source give the raw 1, those with an absolute source the
  // fixed-point one. Scripts see these values, so they are checked as they are.
  EXPECT_EQ(Call("DllCopyFileRelToRel", Str("a.txt"), Str("sub\\c.txt")), 1);
  EXPECT_EQ(ReadWholeFile(Path("sub\\c.txt")), "alpha");
  EXPECT_EQ(Call("DllCopyFileAbsToRel", Str(Path("a.txt")), Str("d.txt")), IntToVar(1));
  EXPECT_EQ(ReadWholeFile(Path("d.txt")), "alpha");
  // Copies the copy made just before, so the content has gone through two of the functions.
  EXPECT_EQ(Call("DllCopyFileAbsToAbs", Str(Path("d.txt")), Str(Path("e.txt"))), IntToVar(1));
  EXPECT_EQ(ReadWholeFile(Path("e.txt")), "alpha");
}

TEST_F(FileSystemTest, FailedCopiesGiveTheirOwnResults) {
  CurrentDirectoryScope inFolder(folder.path());
  // With a relative source a failure gives the same raw 1 as a success; with an absolute source it
  // gives 0. Only the missing target at the end shows that the first two did nothing.
  EXPECT_EQ(Call("DllCopyFileRelToAbs", Str("missing.txt"), Str(Path("x.txt"))), 1);
  EXPECT_EQ(Call("DllCopyFileRelToRel", Str("missing.txt"), Str("x.txt")), 1);
  EXPECT_EQ(Call("DllCopyFileAbsToRel", Str(Path("missing.txt")), Str("x.txt")), 0);
  EXPECT_EQ(Call("DllCopyFileAbsToAbs", Str(Path("missing.txt")), Str(Path("x.txt"))), 0);
  EXPECT_FALSE(FileExists(Path("x.txt")));

  // A relative name that would not fit in 511 characters is not cut short.
  WriteWholeFile(Path("a.txt"), "alpha");
  // The name is 520 characters long and the STRING is made with room for 600, so the argument
  // arrives whole and the limit met is the plug-in's own.
  std::string tooLong(520, 'n');
  EXPECT_EQ(Call("DllCopyFileAbsToRel", Str(Path("a.txt")), Str(tooLong, 600)), 0);
  EXPECT_EQ(Call("DllCopyFileRelToRel", Str("a.txt"), Str(tooLong, 600)), 1);
}

}  // namespace
