// ID3v1 tags read into the five dll_mp3 strings, from files the test writes
// (the build's tone with a tag appended, or plain bytes ending in a tag).
#include <windows.h>

#include <cstring>
#include <string>

#include "plugin_fixture.h"

namespace {

using namespace testing_support;

// Appends hand-built tags to files and checks what the plug-in reads back into five script
// strings. Tag() lays out the bytes, a test writes them into a temporary folder, and ReadFrom()
// passes the path through the tag_file string and makes the call. Strings() then collects the
// texts in the order of kStrings, which the expected lists in TagCase must follow. Result codes
// are vars: 1 for a tag read, -1 for no tag, 0 for a file that cannot be opened, and -2 for an
// unknown player.
struct TagFields {
  std::string title, artist, album, year, comment;
  int track = -1;  // ID3v1.1: a zero byte, then the track number
};

// The 128 bytes of a tag; each field zero-padded (or cut) to its size.
std::string Tag(const TagFields& f) {
  std::string tag(128, '\0');
  std::memcpy(&tag[0], "TAG", 3);
  // Copies no terminator, so a text of 30 characters or more leaves no zero before the next field
  // and the reader has to stop at the field's size.
  auto put = [&](size_t at, size_t size, const std::string& text) {
    std::memcpy(&tag[at], text.data(), std::min(size, text.size()));
  };
  put(3, 30, f.title);
  put(33, 30, f.artist);
  put(63, 30, f.album);
  put(93, 4, f.year);
  put(97, 30, f.comment);
  // Must follow the comment's put, since it overwrites that field's last two bytes (125 and 126).
  // With a track, at most 28 characters of the comment survive.
  if (f.track >= 0) {
    tag[125] = '\0';
    tag[126] = static_cast<char>(f.track);
  }
  tag[127] = 17;  // genre, not read
  return tag;
}

TagFields Titled(const std::string& title, const std::string& year = "") {
  TagFields fields;
  fields.title = title;
  fields.year = year;
  return fields;
}

std::string Tone() {
  return ReadWholeFile(host::ProgramFolder() + "\\media\\tone_1s.mp3");
}

const char* const kStrings[] = {"dll_mp3TITLE", "dll_mp3ARTIST", "dll_mp3ALBUM",
                                "dll_mp3YEAR", "dll_mp3COMMENT"};

class Id3TagTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    // The known text "before" lets a test tell a string left alone from one that was emptied.
    for (const char* name : kStrings) host->DefineString(name, "before", 64);
    file = host->DefineString("tag_file", "", 260);
  }
  void TearDown() override {
    // Removing an empty slot does no harm, so the loop need not know which tests made players; the
    // tests here make two at most.
    for (int slot = 0; slot < 4; ++slot) Call("dll_mp3remove", IntToVar(slot));
    PluginTest::TearDown();
  }
  int32_t ReadFrom(const std::string& path) {
    host->SetText("tag_file", path);
    return Call("DllGetMp3InfoFromFilename", Arg(file));
  }
  std::vector<std::string> Strings() {
    std::vector<std::string> texts;
    for (const char* name : kStrings) texts.push_back(host->Text(name));
    return texts;
  }

  engine::ScriptString* file = nullptr;
  TempFolder folder;
};

struct TagCase {
  const char* name;
  TagFields written;
  std::vector<std::string> read;  // title, artist, album, year, comment
};

class Id3TagFieldsTest : public Id3TagTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(Id3TagFieldsTest, FieldsRunToTheirFirstZeroOrTheirEnd) {
  std::string path = folder.File("song.mp3");
  WriteWholeFile(path, Tone() + Tag(GetParam().written));
  EXPECT_EQ(ReadFrom(path), IntToVar(1));
  EXPECT_EQ(Strings(), GetParam().read);
}

// Exactly 30 characters, as is kFullComment: the fields then touch each other, and a title read
// too far would run into the artist.
const std::string k30(30, 'T');
const std::string kFullComment = "Comment that fills all 30 byte";

INSTANTIATE_TEST_SUITE_P(
    Tags, Id3TagFieldsTest,
    ::testing::Values(
        TagCase{"Short", {"Hello", "Band", "Album", "2004", "Nice"},
                {"Hello", "Band", "Album", "2004", "Nice"}},
        TagCase{"FullFields", {k30, k30, k30, "1999", kFullComment},
                {k30, k30, k30, "1999", kFullComment}},
        TagCase{"TrailingSpacesStay", {"Title   ", " Artist", "", "04  ", "x "},
                {"Title   ", " Artist", "", "04  ", "x "}},
        TagCase{"Id3v11TrackIsNotPartOfTheComment",
                {"T", "A", "B", "2001", "Track seven", 7},
                {"T", "A", "B", "2001", "Track seven"}},
        TagCase{"AllZero", {}, {"", "", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Id3TagTest, FilesWithoutATagOrThatCannotBeOpenedChangeNothing) {
  WriteWholeFile(folder.File("plain.mp3"), Tone());
  WriteWholeFile(folder.File("short.mp3"), "TAG" + std::string(100, 'x'));
  // 129 bytes in all, so the last 128 start with "AG" and the tag is not recognised.
  WriteWholeFile(folder.File("tag_too_early.mp3"), Tag(Titled("Early")) + "one more byte");
  std::vector<std::string> before = Strings();
  EXPECT_EQ(ReadFrom(folder.File("plain.mp3")), IntToVar(-1));
  EXPECT_EQ(ReadFrom(folder.File("short.mp3")), IntToVar(-1)) << "under 128 bytes";
  EXPECT_EQ(ReadFrom(folder.File("tag_too_early.mp3")), IntToVar(-1));
  EXPECT_EQ(ReadFrom(folder.File("missing.mp3")), 0);
  EXPECT_EQ(ReadFrom(folder.path()), 0) << "a folder";
  EXPECT_EQ(Strings(), before);

  WriteWholeFile(folder.File("exact.mp3"), Tag(Titled("Only a tag")));
  EXPECT_EQ(ReadFrom(folder.File("exact.mp3")), IntToVar(1)) << "exactly 128 bytes";
  EXPECT_EQ(host->Text("dll_mp3TITLE"), "Only a tag");
}

TEST_F(Id3TagTest, ASmallStringReceivesWhatFits) {
  host->RemoveObject("dll_mp3TITLE");
  // Size 11 counts the terminating zero, so ten characters arrive: "A rather l".
  host->DefineString("dll_mp3TITLE", "", 11);
  WriteWholeFile(folder.File("long.mp3"), Tag(Titled("A rather long title")));
  EXPECT_EQ(ReadFrom(folder.File("long.mp3")), IntToVar(1));
  EXPECT_EQ(host->Text("dll_mp3TITLE"), "A rather l");
}

TEST_F(Id3TagTest, PlayerInfoReadsThePlayersFileAtTheTimeOfTheCall) {
  TempFolder other;
  WriteWholeFile(folder.File("tagged.mp3"), Tone() + Tag(Titled("First folder", "2003")));
  WriteWholeFile(other.File("tagged.mp3"), Tone() + Tag(Titled("Second folder", "2005")));
  char saved[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, saved);
  SetCurrentDirectoryA(folder.path().c_str());
  host->SetText("tag_file", "tagged.mp3");
  int32_t player = Call("dll_mp3init", Arg(file));
  // Changing the string after the first init shows that a player keeps its own copy of the name:
  // getinfo on the first player still reads tagged.mp3.
  host->SetText("tag_file", "never there.mp3");
  int32_t broken = Call("dll_mp3init", Arg(file));

  EXPECT_EQ(Call("dll_mp3getinfo", player), IntToVar(1));
  EXPECT_EQ(host->Text("dll_mp3TITLE"), "First folder");
  // The stored name is relative and resolved at each call, so the same player now reads the other
  // folder's file.
  SetCurrentDirectoryA(other.path().c_str());
  EXPECT_EQ(Call("dll_mp3getinfo", player), IntToVar(1));
  EXPECT_EQ(host->Text("dll_mp3TITLE"), "Second folder");
  EXPECT_EQ(host->Text("dll_mp3YEAR"), "2005");
  // The current directory belongs to the whole process, so later tests would inherit it; Windows
  // also refuses to delete a folder that is a process's current directory.
  SetCurrentDirectoryA(saved);

  EXPECT_EQ(Call("dll_mp3getinfo", broken), 0) << "its file does not exist";
  EXPECT_EQ(Call("dll_mp3getinfo", IntToVar(9)), IntToVar(-2));
  EXPECT_EQ(host->Text("dll_mp3TITLE"), "Second folder");
}

}  // namespace
