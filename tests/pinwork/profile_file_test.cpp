// The profile file: 128 complemented bytes, written and read back the way
// the game's scripts do it.
#include <windows.h>

#include <cstdint>
#include <string>

#include "plugin_fixture.h"

namespace {

using namespace testing_support;
using host::FloatToVar;

// Writes a profile from script objects, then checks either the raw bytes of the file or the values
// that reading it restores. The record holds four level values from byte 24, twelve ball values
// from 40, the bonus at 88 and two names at 92 and 109, with every byte complemented. Levels and
// bonus are stored as whole numbers, while ball values keep their raw var bits. The reader
// restores the numbers but not the names. The path comes from the profile_file string, so a test
// changes files by setting that string.
class ProfileFileTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    levels = host->DefineVariable("level_unlock", 0, 4);
    balls = host->DefineVariable("ball_unlock", 0, 12);
    host->DefineVariable("bow_game_bonus");
    host->DefineString("b_player1_name", "", 64);
    host->DefineString("b_player2_pname", "", 64);
    host->DefineString("profile_file", folder.File("player.pro"), 260);
  }
  int32_t Write() { return Call("DLLwrite_profile", Arg(host->String("profile_file"))); }
  int32_t Read() { return Call("DLLread_profile", Arg(host->String("profile_file"))); }
  var& Bonus() { return *host->Variable("bow_game_bonus"); }
  // The plain record byte at `offset`.
  uint8_t Plain(const std::string& file, size_t offset) {
    // The inner cast stops a negative char from being sign-extended, and the outer one drops the
    // high bits that ~ sets after promotion to int. An offset past the end makes at() throw, which
    // fails the test.
    return static_cast<uint8_t>(~static_cast<uint8_t>(file.at(offset)));
  }
  int32_t PlainInt(const std::string& file, size_t offset) {
    uint32_t bits = 0;
    // The lowest byte comes first. Building the value unsigned keeps the shift by 24 well defined
    // for negative numbers.
    for (int i = 0; i < 4; ++i) bits |= uint32_t{Plain(file, offset + i)} << (8 * i);
    return static_cast<int32_t>(bits);
  }
  // Stops at the first plain zero, stored as 0xff. If a name has no terminator, the loop runs on
  // and at() throws at the end of the file.
  std::string PlainText(const std::string& file, size_t offset) {
    std::string text;
    while (Plain(file, offset) != 0) text += static_cast<char>(Plain(file, offset++));
    return text;
  }

  TempFolder folder;
  var* levels = nullptr;
  var* balls = nullptr;
};

TEST_F(ProfileFileTest, RecordLayout) {
  levels[0] = IntToVar(1);
  // Level 3 lies at 24 + 3 * 4 = 36, and its 2.5 is stored as 2.
  levels[3] = FloatToVar(2.5);
  balls[0] = IntToVar(1);
  balls[11] = -5;
  Bonus() = FloatToVar(-0.5);
  host->SetText("b_player1_name", "Anna");
  host->SetText("b_player2_pname", "Ben");
  EXPECT_EQ(Write(), 0);
  std::string file = ReadWholeFile(folder.File("player.pro"));
  ASSERT_EQ(file.size(), 128u);
  // The stored bytes are checked without the helpers here: 1 is 01 00 00 00, and its complement is
  // fe ff ff ff.
  EXPECT_EQ(file.substr(24, 4), std::string("\xfe\xff\xff\xff", 4));
  EXPECT_EQ(PlainInt(file, 36), 2);
  EXPECT_EQ(PlainInt(file, 40), 1024) << "ball unlocks keep their var bits";
  EXPECT_EQ(PlainInt(file, 84), -5);
  // The conversion rounds down, not toward zero: -0.5 becomes -1.
  EXPECT_EQ(PlainInt(file, 88), -1);
  EXPECT_EQ(PlainText(file, 92), "Anna");
  EXPECT_EQ(PlainText(file, 109), "Ben");
}

// Nothing is set, so this also covers the first 24 bytes, which hold none of the five objects.
TEST_F(ProfileFileTest, AllZeroRecordIsStoredAs255s) {
  Write();
  EXPECT_EQ(ReadWholeFile(folder.File("player.pro")), std::string(128, '\xff'));
}

TEST_F(ProfileFileTest, NamesFillTheirFieldsAndNoMore) {
  // The longest names that fit: 92 + 16 puts the first terminator at 108, just before the second
  // name, and 109 + 18 puts the other at 127, the last byte of the record.
  host->SetText("b_player1_name", "ABCDEFGHIJKLMNOP");      // 16
  host->SetText("b_player2_pname", "abcdefghijklmnopqr");   // 18
  Write();
  std::string file = ReadWholeFile(folder.File("player.pro"));
  EXPECT_EQ(PlainText(file, 92), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(Plain(file, 108), 0);
  EXPECT_EQ(PlainText(file, 109), "abcdefghijklmnopqr");
  EXPECT_EQ(Plain(file, 127), 0);

  host->SetText("b_player1_name", "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  host->SetText("b_player2_pname", "abcdefghijklmnopqrstuvwxyz");
  Write();
  file = ReadWholeFile(folder.File("player.pro"));
  // The overlong names must neither lengthen the record nor run into the next field.
  ASSERT_EQ(file.size(), 128u);
  EXPECT_EQ(PlainText(file, 92), "ABCDEFGHIJKLMNOP") << "cut to fit its field";
  EXPECT_EQ(PlainText(file, 109), "abcdefghijklmnopqr");
}

TEST_F(ProfileFileTest, RoundTripRestoresUnlocksAndBonus) {
  // Raw bit patterns, including both ends of the int range and values that are no whole var
  // number, so any conversion of the ball values would show.
  const var ballBits[12] = {1024, 512, -1, 0x7fffffff, INT32_MIN, 0, 1, 2, 3, 4, 5, 6};
  for (int k = 0; k < 12; ++k) balls[k] = ballBits[k];
  levels[0] = FloatToVar(0.5);
  levels[1] = IntToVar(1);
  levels[2] = IntToVar(3);
  levels[3] = IntToVar(-2);
  Bonus() = FloatToVar(2500.75);
  host->SetText("b_player1_name", "Anna");
  Write();
  // Overwriting everything with 99 makes sure that the values checked below come from the file and
  // not from before the write.
  for (int k = 0; k < 12; ++k) balls[k] = 99;
  for (int k = 0; k < 4; ++k) levels[k] = 99;
  Bonus() = 99;
  host->SetText("b_player1_name", "Other");
  EXPECT_EQ(Read(), 0);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(balls[k], ballBits[k]) << k;
  // Fractions are lost in the file: 0.5 comes back as 0, and 2500.75 as 2500.
  EXPECT_EQ(levels[0], 0);
  EXPECT_EQ(levels[1], IntToVar(1));
  EXPECT_EQ(levels[2], IntToVar(3));
  EXPECT_EQ(levels[3], IntToVar(-2));
  EXPECT_EQ(Bonus(), IntToVar(2500));
  EXPECT_EQ(host->Text("b_player1_name"), "Other") << "the reader leaves the names";
}

TEST_F(ProfileFileTest, ReaderTakesTheFirstHundredTwentyEightBytes) {
  std::string plain(128, '\0');
  // Byte 88 is the lowest byte of the bonus, so this alone makes it 7. The reader turns that into
  // the var for 7.
  plain[88] = 7;  // bonus 7
  std::string stored;
  for (char c : plain) stored += static_cast<char>(~c);

  WriteWholeFile(folder.File("player.pro"), stored + std::string(72, '\x12'));
  Read();
  EXPECT_EQ(Bonus(), IntToVar(7)) << "a longer file is read from its first 128 bytes";
  Write();
  EXPECT_EQ(ReadWholeFile(folder.File("player.pro")).size(), 128u) << "replaced whole";

  // A missing file must leave the variables as they are, shown by the 99 that stays.
  host->SetText("profile_file", folder.File("missing.pro"));
  Bonus() = 99;
  Read();
  EXPECT_EQ(Bonus(), 99);
}

// One cut-off file size and what should still come back from it. Values are restored from the
// front, so a count is enough for each array.
struct ShortProfileCase {
  size_t size;
  int levels;  // values restored from the front of each array
  int balls;
  bool bonus;
};

class ShortProfileTest : public ProfileFileTest,
                         public ::testing::WithParamInterface<ShortProfileCase> {};

// A profile cut short restores every value that it holds whole and leaves
// the others, so that the next save keeps the progress it still holds.
TEST_P(ShortProfileTest, RestoresTheValuesItHoldsWhole) {
  const ShortProfileCase& c = GetParam();
  for (int k = 0; k < 4; ++k) levels[k] = IntToVar(k + 1);
  for (int k = 0; k < 12; ++k) balls[k] = 100 + k;
  Bonus() = IntToVar(7);
  Write();
  const std::string whole = ReadWholeFile(folder.File("player.pro"));
  // 99 is no multiple of 1024, so it cannot be mistaken for a restored level or bonus, and the
  // ball values start at 100 to differ from it too.
  for (int k = 0; k < 4; ++k) levels[k] = 99;
  for (int k = 0; k < 12; ++k) balls[k] = 99;
  Bonus() = 99;
  WriteWholeFile(folder.File("player.pro"), whole.substr(0, c.size));
  Read();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(levels[k], k < c.levels ? IntToVar(k + 1) : 99) << k;
  for (int k = 0; k < 12; ++k) EXPECT_EQ(balls[k], k < c.balls ? 100 + k : 99) << k;
  EXPECT_EQ(Bonus(), c.bonus ? IntToVar(7) : 99);
}

// The sizes sit on both sides of a field's end. The first level needs bytes 24 to 27, so 27 bytes
// restore none and 28 restore one; the first ball needs 44 bytes and the bonus 92. At 127 only the
// last name is cut, which the reader does not use.
INSTANTIATE_TEST_SUITE_P(Sizes, ShortProfileTest,
                         ::testing::Values(ShortProfileCase{0, 0, 0, false},
                                           ShortProfileCase{27, 0, 0, false},
                                           ShortProfileCase{28, 1, 0, false},
                                           ShortProfileCase{43, 4, 0, false},
                                           ShortProfileCase{44, 4, 1, false},
                                           ShortProfileCase{91, 4, 12, false},
                                           ShortProfileCase{92, 4, 12, true},
                                           ShortProfileCase{127, 4, 12, true}));

TEST_F(ProfileFileTest, FailedWritesLeaveTheOldProfile) {
  // The folder does not exist, and the write must not create it or the file.
  host->SetText("profile_file", folder.File("no_such_folder\\player.pro"));
  Bonus() = IntToVar(5);
  Write();
  EXPECT_FALSE(FileExists(folder.File("no_such_folder\\player.pro")));

  host->SetText("profile_file", folder.File("player.pro"));
  Write();
  const std::string old = ReadWholeFile(folder.File("player.pro"));
  // Sharing is limited to reading, so while this handle is open Windows refuses to let the file be
  // opened for writing, deleted or replaced.
  HANDLE held = CreateFileA(folder.File("player.pro").c_str(), GENERIC_READ, FILE_SHARE_READ,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  // Without the handle the write below would go through and the comparison would prove nothing.
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Bonus() = IntToVar(6);
  Write();
  CloseHandle(held);
  EXPECT_EQ(ReadWholeFile(folder.File("player.pro")), old) << "the refused replacement";
}

// Scripts that lack some of the five objects: the others are still stored
// and restored.
TEST_F(ProfileFileTest, MissingObjectsAreSkipped) {
  Bonus() = IntToVar(7);
  levels[2] = IntToVar(3);
  host->SetText("b_player1_name", "Anna");
  host->RemoveObject("ball_unlock");
  host->RemoveObject("b_player2_pname");
  Write();
  std::string file = ReadWholeFile(folder.File("player.pro"));
  ASSERT_EQ(file.size(), 128u);
  // Level 2 is at 24 + 2 * 4 = 32. Removing the ball values does not move the later fields: the
  // bonus stays at 88 and the name at 92.
  EXPECT_EQ(PlainInt(file, 32), 3);
  EXPECT_EQ(PlainInt(file, 88), 7);
  EXPECT_EQ(PlainText(file, 92), "Anna");
  Bonus() = 0;
  levels[2] = 0;
  Read();
  EXPECT_EQ(Bonus(), IntToVar(7));
  EXPECT_EQ(levels[2], IntToVar(3));
  // Of the five objects only b_player1_name is left now, and both calls must still return 0.
  host->RemoveObject("level_unlock");
  host->RemoveObject("bow_game_bonus");
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(Write(), 0);
}

}  // namespace
