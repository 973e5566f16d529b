// The numbered file slots and their typed reads and writes, called the way
// the game's scripts call them.
#include <cstring>
#include <vector>

#include "file_test_support.h"
#include "unix_side.h"

namespace {

using namespace testing_support;

// Mode 4, append with reading, has no name here; the append test passes it as a number.
constexpr int kWrite = 1, kWriteRead = 2, kAppend = 3, kRead = 5, kReadWrite = 6;
// Any other kind behaves as text, which the translation test shows with 0 and 7.
constexpr int kBinary = 1, kText = 2;

class FileSlotsTest : public ToolvaneFileTest {
 protected:
  void TearDown() override {
    // Frees the whole table, as tests count on the first open giving handle 0. Closing a free slot
    // just gives -1, so no record of open handles is needed.
    for (int h = 0; h < 128; ++h) Call("DllFClose", IntToVar(h));
    ToolvaneFileTest::TearDown();
  }
  int32_t Open(const std::string& path, int mode, int kind = kBinary) {
    return Call("DllFOpen", Str(path), IntToVar(mode), IntToVar(kind));
  }
  // Writes `bytes` to the file, opens it with `mode` and returns the handle.
  int32_t OpenWith(const std::string& bytes, int mode = kRead, int kind = kBinary) {
    WriteWholeFile(file, bytes);
    return Open(file, mode, kind);
  }
  // Can call Path here because the base class part is built before this member.
  std::string file = Path("data.bin");
};

TEST_F(FileSlotsTest, TheTableHands128SlotsLowestFirst) {
  WriteWholeFile(file, "x");
  // The same file may be opened for reading many times over, so one file fills the table.
  for (int h = 0; h < 128; ++h) ASSERT_EQ(Open(file, kRead), IntToVar(h));
  // -2 tells a full table from -1, a file that could not be opened.
  EXPECT_EQ(Open(file, kRead), IntToVar(-2)) << "all 128 slots taken";
  EXPECT_EQ(Open(Path("new.bin"), kWrite), IntToVar(-2));
  EXPECT_FALSE(FileExists(Path("new.bin"))) << "a full table opens nothing";
  EXPECT_EQ(Call("DllFClose", IntToVar(5)), IntToVar(1));
  EXPECT_EQ(Call("DllFClose", IntToVar(5)), IntToVar(-1)) << "already free";
  EXPECT_EQ(Open(file, kRead), IntToVar(5)) << "the freed slot is handed out again";
}

TEST_F(FileSlotsTest, AFileThatCannotBeOpenedLeavesEverySlotFree) {
  EXPECT_EQ(Open(Path("missing.bin"), kRead), IntToVar(-1));
  EXPECT_FALSE(FileExists(Path("missing.bin")));
  EXPECT_EQ(Call("DllFOpen", 0, IntToVar(kRead), IntToVar(kBinary)), IntToVar(-1))
      << "no name at all";
  WriteWholeFile(file, "x");
  // Getting slot 0 proves that neither of the failed opens above kept a slot.
  EXPECT_EQ(Open(file, kRead), IntToVar(0));
}

TEST_F(FileSlotsTest, HandlesThatNameNoOpenFileGiveMinusOne) {
  const char* functions[] = {
      "DllFClose",        "DllFileEnd",         "DllFileSeekFromStart", "DllFileSeekFromCursor",
      "DllFileSeekFromEnd", "DllGetFileCursor", "DllGetLengthFromId",   "DllWriteLong",
      "DllReadLong",      "DllWriteInt",        "DllReadInt",           "DllWriteFloat",
      "DllReadFloat",     "DllWriteDouble",     "DllReadDouble",        "DllWriteShort",
      "DllReadShort",     "DllWriteBool",       "DllReadBool",          "DllWriteString",
      "DllReadString"};
  int32_t text = Str("abc");
  // -1 and 128 lie just outside the table, while 0 and 127 are its first and last slots, both free
  // here.
  for (int32_t handle : {IntToVar(-1), IntToVar(0), IntToVar(127), IntToVar(128)}) {
    for (const char* function : functions) {
      // The same arguments go to every function, whatever it takes, since the handle is refused
      // before they matter.
      EXPECT_EQ(Call(function, handle, text, 0), IntToVar(-1))
          << function << " with handle " << VarToInt(handle);
    }
  }
}

// Which calls each open mode refuses with -2.
TEST_F(FileSlotsTest, TheOpenModeDecidesWhatIsRefused) {
  const char* writes[] = {"DllWriteLong", "DllWriteInt", "DllWriteFloat", "DllWriteDouble",
                          "DllWriteShort", "DllWriteBool", "DllWriteString"};
  // DllReadShort is left out because on a file opened for writing it gives 0 instead of -2, as
  // checked separately below.
  const char* readsAndSeeks[] = {"DllReadLong", "DllReadInt", "DllReadFloat",
                                 "DllReadDouble", "DllReadBool", "DllReadString",
                                 "DllFileSeekFromStart", "DllFileSeekFromCursor",
                                 "DllFileSeekFromEnd"};
  int32_t text = Str("abc");
  int32_t h = OpenWith("0123456789", kRead);
  for (const char* write : writes) {
    EXPECT_EQ(Call(write, h, text), IntToVar(-2)) << write << " on mode 5";
  }
  Call("DllFClose", h);
  // The refused writes must not have changed the file either.
  EXPECT_EQ(ReadWholeFile(file), "0123456789");

  for (int mode : {kWrite, kAppend}) {
    h = OpenWith("0123456789", mode);
    for (const char* read : readsAndSeeks) {
      // The 2 serves as an offset for the seeks and as a count for DllReadString; the other reads
      // take no such argument.
      EXPECT_EQ(Call(read, h, IntToVar(2), 0), IntToVar(-2)) << read << " on mode " << mode;
    }
    EXPECT_EQ(Call("DllReadShort", h), 0) << "mode " << mode;
    EXPECT_EQ(Call("DllWriteShort", h, IntToVar(1)), IntToVar(1));
    if (mode == kWrite) {
      // Mode 1 emptied the file, so the two bytes of the short are all there is. In append mode
      // only a position above 0 is required.
      EXPECT_EQ(Call("DllGetFileCursor", h), IntToVar(2));
    }
    EXPECT_GT(Call("DllGetFileCursor", h), 0) << "no mode check";
    EXPECT_EQ(Call("DllFileEnd", h), 0);
    Call("DllFClose", h);
  }
}

TEST_F(FileSlotsTest, AModeOutsideOneToSixOpensForWritingOnly) {
  WriteWholeFile(Path("other.bin"), "x");
  for (int mode : {9, 0, -1}) {  // 0 would otherwise mark the slot free
    int32_t h = OpenWith("old", mode);
    EXPECT_EQ(h, IntToVar(0)) << "mode " << mode;
    // OpenWith had just stored "old", so an empty file shows that opening cut it.
    EXPECT_EQ(ReadWholeFile(file), "") << "opened with \"w\", mode " << mode;
    EXPECT_EQ(Call("DllReadInt", h), IntToVar(-2)) << "mode " << mode;
    EXPECT_EQ(Call("DllWriteString", h, Str("new")), IntToVar(1));
    // Had the first open left its slot marked free, this one would be given 0 and not 1.
    EXPECT_EQ(Open(Path("other.bin"), kRead), IntToVar(1)) << "the slot is taken, mode " << mode;
    Call("DllFClose", IntToVar(1));
    Call("DllFClose", h);
    EXPECT_EQ(ReadWholeFile(file), "new") << "mode " << mode;
  }
}

// Handles are taken with VarToInt, which rounds down.
TEST_F(FileSlotsTest, AFractionalHandleNamesTheSlotBelowIt) {
  int32_t h = OpenWith("ABCD");
  ASSERT_EQ(h, IntToVar(0));
  // 512 is half of 1024, so the handle is 0.5 and rounds down to 0. The two bytes are read low
  // byte first, which puts 'B' in the high half.
  EXPECT_EQ(Call("DllReadShort", h + 512), IntToVar(('B' << 8) | 'A')) << "0.5 names slot 0";
  EXPECT_EQ(Call("DllGetFileCursor", h + 1023), IntToVar(2));
  // -512 is -0.5. Rounding down gives -1, outside the table, where cutting off the fraction would
  // have named slot 0.
  EXPECT_EQ(Call("DllReadShort", -512), IntToVar(-1)) << "-0.5 names slot -1";
  EXPECT_EQ(Call("DllFClose", h + 512), IntToVar(1));
  EXPECT_EQ(Call("DllFClose", h), IntToVar(-1));
}

// Lengths and positions from 2097152 bytes on do not fit a var: they come
// back wrapped, as IntToVar keeps only the low 32 bits.
TEST_F(FileSlotsTest, LengthsBeyondTheVarRangeComeBackWrapped) {
  // 2097155 times 1024 is 2147486720, which is 3072 past 2^31, so as a 32-bit value it becomes
  // -2147480576.
  const int32_t size = 2097152 + 3;
  WriteWholeFile(file, std::string(size, 'z'));
  EXPECT_EQ(Call("DllGetLengthFromFile", Str(file)), IntToVar(size));
  EXPECT_LT(Call("DllGetLengthFromFile", Str(file)), 0) << "wrapped, not refused with -2";
  int32_t h = Open(file, kRead);
  EXPECT_EQ(Call("DllGetLengthFromId", h), IntToVar(size));
  EXPECT_EQ(Call("DllFileSeekFromEnd", h, 0), IntToVar(1));
  EXPECT_EQ(Call("DllGetFileCursor", h), IntToVar(size));
}

// One write: the raw var passed in, the bytes the file must then hold and the raw var the call
// must give.
struct Encoding {
  const char* function;
  var value;
  std::string bytes;
  var result;
};

TEST_F(FileSlotsTest, EachWriteStoresItsValueInItsOwnBytes) {
  // Vars are stored in 1/1024 steps and bytes go low first. DllWriteLong stores the var itself, so
  // IntToVar(-1) is 0xFFFFFC00. DllWriteInt rounds down and gives back the stored integer instead
  // of 1: 7.5 becomes 7 and -0.5 becomes -1. 1536 is 1.5 as a float and 256 is 0.25 as a double. A
  // short keeps the low 16 bits, so 70000 becomes 4464, or 0x1170. A bool rounds down first, so
  // 0.5 is false but -0.5 is true.
  const Encoding cases[] = {
      {"DllWriteLong", IntToVar(-1), Bytes({0x00, 0xFC, 0xFF, 0xFF}), IntToVar(1)},
      {"DllWriteLong", 1536, Bytes({0x00, 0x06, 0x00, 0x00}), IntToVar(1)},
      {"DllWriteInt", 7 * 1024 + 512, Bytes({0x07, 0, 0, 0}), IntToVar(7)},
      {"DllWriteInt", -512, Bytes({0xFF, 0xFF, 0xFF, 0xFF}), IntToVar(-1)},
      {"DllWriteFloat", 1536, Bytes({0x00, 0x00, 0xC0, 0x3F}), IntToVar(1)},
      {"DllWriteDouble", 256, Bytes({0, 0, 0, 0, 0, 0, 0xD0, 0x3F}), IntToVar(1)},
      {"DllWriteShort", IntToVar(1000), Bytes({0xE8, 0x03}), IntToVar(1)},
      {"DllWriteShort", IntToVar(-2), Bytes({0xFE, 0xFF}), IntToVar(1)},
      {"DllWriteShort", IntToVar(70000), Bytes({0x70, 0x11}), IntToVar(1)},
      {"DllWriteBool", 512, Bytes({0x00}), IntToVar(1)},
      {"DllWriteBool", -512, Bytes({0x01}), IntToVar(1)},
      {"DllWriteBool", IntToVar(3), Bytes({0x01}), IntToVar(1)},
  };
  for (const Encoding& c : cases) {
    // Mode 1 empties the file, so each case finds just its own bytes.
    int32_t h = Open(file, kWrite);
    EXPECT_EQ(Call(c.function, h, c.value), c.result) << c.function << " " << c.value;
    // Writes are buffered, so the file is read back only after the close.
    Call("DllFClose", h);
    EXPECT_EQ(ReadWholeFile(file), c.bytes) << c.function << " " << c.value;
  }
  int32_t h = Open(file, kWrite);
  EXPECT_EQ(Call("DllWriteString", h, Str("ab\r\nc")), IntToVar(1));
  Call("DllFClose", h);
  EXPECT_EQ(ReadWholeFile(file), "ab\r\nc") << "no terminator, no translation";
}

TEST_F(FileSlotsTest, ValuesComeBackAsTheyWereWritten) {
  int32_t h = Open(file, kWriteRead);
  Call("DllWriteLong", h, IntToVar(-1));
  Call("DllWriteInt", h, IntToVar(-123456));
  Call("DllWriteFloat", h, -2560);
  // 1234567 / 1024 is exact in a double, as the divisor is a power of two, so the same raw var
  // must come back.
  Call("DllWriteDouble", h, 1234567);
  Call("DllWriteShort", h, IntToVar(1000));
  Call("DllWriteShort", h, IntToVar(-2));
  Call("DllWriteBool", h, IntToVar(5));
  Call("DllWriteBool", h, 0);
  // The eight values take 26 bytes, as listed by size in the order written.
  EXPECT_EQ(Call("DllGetLengthFromId", h), IntToVar(4 + 4 + 4 + 8 + 2 + 2 + 1 + 1));
  // The position is behind the last write, so reading has to start with a seek.
  EXPECT_EQ(Call("DllFileSeekFromStart", h, 0), IntToVar(1));
  EXPECT_EQ(Call("DllReadLong", h), IntToVar(-1)) << "a stored var, bit for bit";
  EXPECT_EQ(Call("DllReadInt", h), IntToVar(-123456));
  EXPECT_EQ(Call("DllReadFloat", h), -2560);
  EXPECT_EQ(Call("DllReadDouble", h), 1234567);
  EXPECT_EQ(Call("DllReadShort", h), IntToVar(1000));
  EXPECT_EQ(Call("DllReadShort", h), IntToVar(-2));
  EXPECT_EQ(Call("DllReadBool", h), IntToVar(1));
  EXPECT_EQ(Call("DllReadBool", h), 0);
}

TEST_F(FileSlotsTest, OnlyTheByteOneReadsAsTrue) {
  // 0x02 and 0xFF would count as true in C, but the read compares with 1.
  int32_t h = OpenWith(Bytes({0x01, 0x02, 0xFF, 0x00}));
  EXPECT_EQ(Call("DllReadBool", h), IntToVar(1));
  EXPECT_EQ(Call("DllReadBool", h), 0);
  EXPECT_EQ(Call("DllReadBool", h), 0);
  EXPECT_EQ(Call("DllReadBool", h), 0);
}

TEST_F(FileSlotsTest, AReadAtTheEndGivesMinusThreeUntilASeek) {
  int32_t h = OpenWith(Bytes({0x07, 0, 0, 0}));
  EXPECT_EQ(Call("DllReadInt", h), IntToVar(7));
  EXPECT_EQ(Call("DllFileEnd", h), 0) << "the last byte read is not the end yet";
  // The end is noticed by a read that runs past it, not by the one that takes the last byte, so
  // DllFileEnd changes only after this call.
  EXPECT_EQ(Call("DllReadInt", h), IntToVar(-3));
  EXPECT_EQ(Call("DllFileEnd", h), IntToVar(1));
  for (const char* read : {"DllReadLong", "DllReadShort", "DllReadBool"}) {
    EXPECT_EQ(Call(read, h), IntToVar(-3)) << read;
  }
  EXPECT_EQ(Call("DllReadFloat", h), 0) << "no end-of-file code";
  EXPECT_EQ(Call("DllReadDouble", h), 0) << "no end-of-file code";
  // A seek clears the end mark, so the same value can be read again.
  EXPECT_EQ(Call("DllFileSeekFromStart", h, 0), IntToVar(1));
  EXPECT_EQ(Call("DllFileEnd", h), 0);
  EXPECT_EQ(Call("DllReadInt", h), IntToVar(7));
}

TEST_F(FileSlotsTest, AShortReadFillsTheLowBytes) {
  int32_t h = OpenWith(Bytes({0x05, 0x00}));
  EXPECT_EQ(Call("DllReadInt", h), IntToVar(-3)) << "half a value is the end";
  Call("DllFileSeekFromStart", h, 0);
  float half;
  const unsigned char low[4] = {0x05, 0x00, 0x00, 0x00};
  std::memcpy(&half, low, 4);
  // A float read reports no end, so the two bytes present fill the low half and the rest is zero.
  // The expected value is built by copying those four bytes into a float.
  EXPECT_EQ(Call("DllReadFloat", h), host::FloatToVar(half));
}

// One read: the file's bytes, the count asked for and the text expected in the receiving string.
struct TextRead {
  std::string bytes;
  int count;
  std::string text;
};

TEST_F(FileSlotsTest, ReadStringStopsAtTheCountOrAZeroByte) {
  // A count of 0 or below gives an empty text and still succeeds. The long cases sit at 1023 and
  // 1024 characters and well above, and the last one puts the zero byte at 1500 with a count past
  // the end of the file.
  const TextRead cases[] = {
      {Bytes({0x61, 0x62, 0x00, 0x63, 0x64}), 10, "ab"},
      {"xyz", 10, "xyz"},
      {"xyz", 2, "xy"},
      {"xyz", 0, ""},
      {"xyz", -4, ""},
      {std::string(1023, 'a'), 1023, std::string(1023, 'a')},
      {std::string(1024, 'b'), 1024, std::string(1024, 'b')},
      {std::string(3000, 'c'), 2000, std::string(2000, 'c')},
      {std::string(1500, 'd') + Bytes({0}) + "e", 4000, std::string(1500, 'd')},
  };
  for (const TextRead& c : cases) {
    int32_t h = OpenWith(c.bytes);
    // With "old" in place, an empty result must have been written and not just left over.
    host->SetText("DllReceiveStr1", "old");
    EXPECT_EQ(Call("DllReadString", h, IntToVar(c.count), 0), IntToVar(1)) << c.bytes;
    EXPECT_EQ(Received1(), c.text) << c.bytes << " count " << c.count;
    Call("DllFClose", h);
  }
}

TEST_F(FileSlotsTest, ReadStringFillsAGivenTargetAndReportsNoEnd) {
  int32_t h = OpenWith("abcdefgh");
  host->SetText("DllReceiveStr1", "untouched");
  // Room for 5 means 4 characters and the terminator.
  int32_t target = Arg(host->DefineString("level_name", "", 5));
  EXPECT_EQ(Call("DllReadString", h, IntToVar(6), target), IntToVar(1));
  EXPECT_EQ(host->Text("level_name"), "abcd") << "cut to length - 1";
  EXPECT_EQ(Received1(), "untouched");
  EXPECT_EQ(Call("DllReadString", h, IntToVar(6), 0), IntToVar(1));
  // The first read took all 6 bytes from the file although 4 fitted the target, so "ef" is lost
  // and reading goes on at 'g'.
  EXPECT_EQ(Received1(), "gh");
  EXPECT_EQ(Call("DllReadString", h, IntToVar(6), 0), IntToVar(1)) << "also at the end";
  EXPECT_EQ(Received1(), "");
}

TEST_F(FileSlotsTest, ReadStringIntoARoomyTargetStopsAtTheZeroAndTakesTheCount) {
  // Of these 9 bytes the first read takes 6: 'a', 'b', the zero, 'c', 'd' and 'e'. The text ends
  // at the zero, and the next read starts at 'f'.
  int32_t h = OpenWith("ab" + Bytes({0}) + "cdefgh");
  int32_t target = Arg(host->DefineString("level_name", "previous text", 20));
  EXPECT_EQ(Call("DllReadString", h, IntToVar(6), target), IntToVar(1));
  EXPECT_EQ(host->Text("level_name"), "ab");
  EXPECT_EQ(Call("DllReadString", h, IntToVar(19), target), IntToVar(1));
  EXPECT_EQ(host->Text("level_name"), "fgh") << "the count's bytes were taken";
}

TEST_F(FileSlotsTest, SeeksCursorAndLengths) {
  int32_t h = OpenWith("0123456789");
  EXPECT_EQ(Call("DllFileSeekFromStart", h, IntToVar(4)), IntToVar(1));
  EXPECT_EQ(Call("DllGetFileCursor", h), IntToVar(4));
  // Moves relative to the position: 4 + 2 is 6. From the end, 10 - 3 is 7.
  EXPECT_EQ(Call("DllFileSeekFromCursor", h, IntToVar(2)), IntToVar(1));
  EXPECT_EQ(Call("DllGetFileCursor", h), IntToVar(6));
  EXPECT_EQ(Call("DllFileSeekFromEnd", h, IntToVar(-3)), IntToVar(1));
  EXPECT_EQ(Call("DllGetFileCursor", h), IntToVar(7));
  EXPECT_EQ(Call("DllGetLengthFromId", h), IntToVar(10));
  EXPECT_EQ(Call("DllGetFileCursor", h), IntToVar(7)) << "the length leaves the position";
  EXPECT_EQ(Call("DllReadShort", h), IntToVar(('8' << 8) | '7'));
  EXPECT_EQ(Call("DllFileSeekFromStart", h, IntToVar(-5)), IntToVar(1))
      << "a failed seek is not reported";

  EXPECT_EQ(Call("DllGetLengthFromFile", Str(file)), IntToVar(10));
  EXPECT_EQ(Call("DllGetLengthFromFile", Str(Path("missing.bin"))), IntToVar(-1));
  WriteWholeFile(Path("empty.bin"), "");
  // An empty file has length 0, which stays distinct from -1 for a missing one.
  EXPECT_EQ(Call("DllGetLengthFromFile", Str(Path("empty.bin"))), 0);
}

TEST_F(FileSlotsTest, ReadsAndWritesMayFollowEachOtherWithoutASeek) {
  // C streams need a seek or flush between reading and writing, so the calls have to see to that
  // themselves. Each call takes the next two bytes: AB is read, CD replaced, EF read and GH
  // replaced.
  int32_t h = OpenWith("ABCDEFGH", kReadWrite);
  EXPECT_EQ(Call("DllReadShort", h), IntToVar(('B' << 8) | 'A'));
  EXPECT_EQ(Call("DllWriteShort", h, IntToVar(('d' << 8) | 'c')), IntToVar(1));
  EXPECT_EQ(Call("DllReadShort", h), IntToVar(('F' << 8) | 'E'));
  EXPECT_EQ(Call("DllWriteString", h, Str("gh")), IntToVar(1));
  Call("DllFClose", h);
  EXPECT_EQ(ReadWholeFile(file), "ABcdEFgh");
}

TEST_F(FileSlotsTest, AppendModesWriteAtTheEnd) {
  int32_t h = OpenWith("abc", 4);
  // Leaves the position at 2, inside the text. The write that follows must still land behind the
  // 'c'.
  EXPECT_EQ(Call("DllReadShort", h), IntToVar(('b' << 8) | 'a'));
  Call("DllWriteString", h, Str("XY"));
  Call("DllFClose", h);
  EXPECT_EQ(ReadWholeFile(file), "abcXY");
}

TEST_F(FileSlotsTest, TheKindChoosesBinaryOrTextTranslation) {
  struct Kind {
    // The same text is written with each kind; just kind 1 stores the newline as a single byte.
    int kind;
    std::string stored;
  } kinds[] = {{kBinary, "a\nb"}, {kText, "a\r\nb"}, {0, "a\r\nb"}, {7, "a\r\nb"}};
  for (const Kind& k : kinds) {
    int32_t h = Open(file, kWrite, k.kind);
    Call("DllWriteString", h, Str("a\nb"));
    Call("DllFClose", h);
    EXPECT_EQ(ReadWholeFile(file), k.stored) << "kind " << k.kind;
  }
  // In text mode the pair 0x0D 0x0A is read as one newline and 0x1A ends the file, so the final
  // 'c' is not delivered even though the count of 10 would allow it.
  int32_t h = OpenWith(Bytes({'a', 0x0D, 0x0A, 'b', 0x1A, 'c'}), kRead, kText);
  EXPECT_EQ(Call("DllReadString", h, IntToVar(10), 0), IntToVar(1));
  EXPECT_EQ(Received1(), "a\nb") << "Ctrl-Z ends a text-mode read";
}

// On a full disk (a link to the Unix full device in the test's folder) the
// data never reaches the file: the write that finds it out and the close
// give -1 rather than success.
struct SlotWrite {
  const char* function;
  // True when the call takes a script string instead of a number.
  bool text;
};
const SlotWrite kSlotWrites[] = {
    {"DllWriteLong", false}, {"DllWriteInt", false},  {"DllWriteFloat", false},
    {"DllWriteDouble", false}, {"DllWriteShort", false}, {"DllWriteBool", false},
    {"DllWriteString", true},
};

TEST_F(FileSlotsTest, WritesAndClosesOnAFullDiskFail) {
  UnixSide unix;
  if (UnixSide::UnixPath(folder.path()).empty()) GTEST_SKIP() << "needs Wine";
  const std::string full = Path("full.dat");
  // Every write to this device fails for lack of space, yet opening it succeeds.
  ASSERT_TRUE(unix.Link("/dev/full", full));

  int32_t h = Open(full, kWrite);
  ASSERT_EQ(h, IntToVar(0));
  // The 4 bytes stay in the stream's buffer, so the call still gives the integer it stored, and
  // the failure shows when the close flushes them.
  EXPECT_EQ(Call("DllWriteInt", h, IntToVar(7)), IntToVar(7)) << "buffered, not yet written";
  EXPECT_EQ(Call("DllFClose", h), IntToVar(-1)) << "the buffer never reached the file";
  EXPECT_EQ(Call("DllFClose", h), IntToVar(-1)) << "the slot is free all the same";

  const int32_t text = Str("sixteen bytes...");
  for (const SlotWrite& write : kSlotWrites) {
    h = Open(full, kWrite);
    // Slot 0 each time also shows that the failed close of the round before freed it.
    ASSERT_EQ(h, IntToVar(0)) << write.function;
    int failures = 0;
    // Repeats until the buffer is full and has to be written out. Even DllWriteBool, at one byte a
    // call, gets 20000 tries, and the loop ends at the first failure.
    for (int i = 0; i < 20000 && failures == 0; ++i) {
      int32_t result = write.text ? Call(write.function, h, text) : Call(write.function, h, IntToVar(7));
      // Compared with -1 and not with success, because DllWriteInt gives 7 when it succeeds and
      // the others give 1.
      failures += result == IntToVar(-1);
    }
    EXPECT_GT(failures, 0) << write.function;
    EXPECT_EQ(Call("DllFClose", h), IntToVar(-1)) << write.function;
  }
}

}  // namespace
