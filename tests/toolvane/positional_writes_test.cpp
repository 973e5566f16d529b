// Positional writes and byte erase: a typed value put into a named file at
// a byte position, over a number of old bytes, or bytes erased.
#include <windows.h>

#include <set>
#include <string>

#include "file_test_support.h"

namespace {

using namespace testing_support;

// Runs the seven positional write functions and DllEreaseBytes on small files and compares the
// whole content afterwards: the bytes before the position, the new value, then what follows the
// replaced bytes. A table of cases runs twice, with a full path and with a relative name; the
// other tests cover refusals, open handles, attributes, large files and a drive's root. Results
// are vars: 1 for success, -1 when the file cannot be opened or replaced, -2 for a negative
// position or count, -5 for an empty file.
class PositionalWritesTest : public ToolvaneFileTest {
 protected:
  std::set<std::string> FolderNames() const { return NamesIn(folder.path()); }
  std::string file = Path("level.dat");
};

struct PositionalCase {
  const char* name;
  std::string before;
  const char* function;
  // A plain number that Run() turns into a var. It may lie past the end: position 9 in a six-byte
  // file first adds three zero bytes.
  int position;
  // For DllEreaseBytes this is the plain count of bytes to erase, which Run() turns into a var.
  var value;  // a var, or for DllWriteStringPos the index of the text
  // Old bytes dropped after the position, cut to what is there: 10 at position 4 of "ABCDEF" drops
  // only "EF". With 0 the value is inserted. Run() does not pass it for DllEreaseBytes.
  int replaced;
  std::string after;
};

const char* const kTexts[] = {"xyz", ""};
// kCases copies this text and kSix while it is being initialised, and globals of one source file
// are initialised from top to bottom, so both must stay above the table.
const std::string kTwelve = "0123456789AB";
const std::string kSix = "ABCDEF";

// Int, Short and Bool store the var's whole number, while LongRaw stores the var itself:
// IntToVar(-1) is -1024, or 00 FC FF FF in little-endian order. Float and Double divide by 1024
// first: 1536 gives 1.5 and 256 gives 0.25. In the Double case all six old bytes are replaced by
// eight, so the file grows.
const PositionalCase kCases[] = {
    {"IntOverFourBytes", kTwelve, "DllWriteIntPos", 4, IntToVar(7), 4,
     "0123" + Bytes({7, 0, 0, 0}) + "89AB"},
    {"IntInserted", kTwelve, "DllWriteIntPos", 4, IntToVar(7), 0,
     "0123" + Bytes({7, 0, 0, 0}) + "456789AB"},
    {"TextInFront", kSix, "DllWriteStringPos", 0, 0, 0, "xyzABCDEF"},
    {"EmptyTextOverTwo", kSix, "DllWriteStringPos", 2, 1, 2, "ABEF"},
    {"EraseTwo", kSix, "DllEreaseBytes", 1, 2, 0, "ADEF"},
    {"EraseZero", kSix, "DllEreaseBytes", 1, 0, 0, kSix},
    {"EraseToTheEnd", kSix, "DllEreaseBytes", 4, 50, 0, "ABCD"},
    {"Short", kSix, "DllWriteShortPos", 6, IntToVar(1000), 0, kSix + Bytes({0xE8, 0x03})},
    {"BoolOfTwo", kSix, "DllWriteBoolPos", 0, IntToVar(2), 1, Bytes({0x01}) + "BCDEF"},
    {"BoolOfZero", kSix, "DllWriteBoolPos", 5, 0, 1, "ABCDE" + Bytes({0x00})},
    {"LongRaw", kSix, "DllWriteLongPos", 1, IntToVar(-1), 4,
     "A" + Bytes({0x00, 0xFC, 0xFF, 0xFF}) + "F"},
    {"Float", kSix, "DllWriteFloatPos", 2, 1536, 0,
     "AB" + Bytes({0x00, 0x00, 0xC0, 0x3F}) + "CDEF"},
    {"Double", kSix, "DllWriteDoublePos", 0, 256, 6, Bytes({0, 0, 0, 0, 0, 0, 0xD0, 0x3F})},
    {"AtTheEndAppends", kSix, "DllWriteShortPos", 6, IntToVar(-2), 0, kSix + Bytes({0xFE, 0xFF})},
    {"BeyondTheEndPadsWithZeros", kSix, "DllWriteBoolPos", 9, IntToVar(1), 0,
     kSix + Bytes({0, 0, 0, 1})},
    {"ReplacedPastTheEnd", kSix, "DllWriteShortPos", 4, IntToVar(1000), 10,
     "ABCD" + Bytes({0xE8, 0x03})},
    {"ControlBytesKept", Bytes({0x00, 0x0A, 0x0D, 0x0A, 0x1A, 0x00, 0x0A, 0x0D, 0x0A, 0x1A}),
     "DllWriteBoolPos", 5, IntToVar(1), 0,
     Bytes({0x00, 0x0A, 0x0D, 0x0A, 0x1A, 0x01, 0x00, 0x0A, 0x0D, 0x0A, 0x1A})},
};

class PositionalCaseTest : public PositionalWritesTest,
                           public ::testing::WithParamInterface<PositionalCase> {
 protected:
  int32_t Run(const PositionalCase& c, const std::string& name) {
    // Erasing has no value to write, so it takes three arguments where the writes take four.
    if (std::string(c.function) == "DllEreaseBytes") {
      return Call(c.function, IntToVar(c.position), IntToVar(c.value), Str(name));
    }
    // A script string exists only while a test runs, so the table can hold just an index: 0 for
    // "xyz", 1 for the empty text.
    int32_t value = std::string(c.function) == "DllWriteStringPos" ? Str(kTexts[c.value]) : c.value;
    return Call(c.function, IntToVar(c.position), value, IntToVar(c.replaced), Str(name));
  }
};

TEST_P(PositionalCaseTest, TheFileBecomesPrefixValueAndRest) {
  const PositionalCase& c = GetParam();
  WriteWholeFile(file, c.before);
  EXPECT_EQ(Run(c, file), IntToVar(1));
  EXPECT_EQ(ReadWholeFile(file), c.after);
  EXPECT_EQ(FolderNames(), std::set<std::string>{"level.dat"}) << "no temporary file left";
}

TEST_P(PositionalCaseTest, ARelativeNameIsTakenFromTheCurrentDirectory) {
  const PositionalCase& c = GetParam();
  WriteWholeFile(file, c.before);
  // Only the tested call depends on the current directory; the file is prepared and read back by
  // its full path.
  CurrentDirectoryScope inFolder(folder.path());
  EXPECT_EQ(Run(c, "level.dat"), IntToVar(1));
  EXPECT_EQ(ReadWholeFile(file), c.after);
  EXPECT_EQ(FolderNames(), std::set<std::string>{"level.dat"});
}

INSTANTIATE_TEST_SUITE_P(Cases, PositionalCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One call of each of the eight, by name.
struct EightCalls {
  const char* function;
  // Selects the three-argument form of the call, without a value.
  bool erase;
};
const EightCalls kAllEight[] = {
    {"DllWriteLongPos", false},  {"DllWriteStringPos", false}, {"DllWriteFloatPos", false},
    {"DllWriteDoublePos", false}, {"DllWriteIntPos", false},   {"DllWriteShortPos", false},
    {"DllWriteBoolPos", false},  {"DllEreaseBytes", true},
};

TEST_F(PositionalWritesTest, AnEmptyFileGivesMinusFiveAndStaysEmpty) {
  WriteWholeFile(file, "");
  for (const EightCalls& call : kAllEight) {
    // The text handle also goes to the numeric functions, where it is just some number; its value
    // does not matter because nothing may be written. Even an insertion at position 0 is refused
    // for an empty file.
    int32_t result = call.erase ? Call(call.function, 0, IntToVar(1), Str(file))
                                : Call(call.function, 0, Str("ab"), 0, Str(file));
    EXPECT_EQ(result, IntToVar(-5)) << call.function;
    EXPECT_EQ(ReadWholeFile(file), "") << call.function;
  }
}

TEST_F(PositionalWritesTest, AMissingFileGivesMinusOneAndIsNotCreated) {
  std::string missing = Path("missing.dat");
  for (const EightCalls& call : kAllEight) {
    int32_t result = call.erase ? Call(call.function, 0, IntToVar(1), Str(missing))
                                : Call(call.function, 0, Str("ab"), 0, Str(missing));
    EXPECT_EQ(result, IntToVar(-1)) << call.function;
    EXPECT_FALSE(FileExists(missing)) << call.function;
  }
  EXPECT_EQ(Call("DllWriteIntPos", 0, IntToVar(1), 0, 0), IntToVar(-1)) << "no name at all";
  EXPECT_TRUE(FolderNames().empty());
}

TEST_F(PositionalWritesTest, AReadOnlyFileGivesMinusOneAndKeepsItsBytes) {
  WriteWholeFile(file, kSix);
  SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(Call("DllWriteIntPos", 0, IntToVar(1), 0, Str(file)), IntToVar(-1));
  EXPECT_EQ(Call("DllEreaseBytes", 0, IntToVar(1), Str(file)), IntToVar(-1));
  // Overwriting four bytes with four takes the in-place route instead of a rebuild, so the
  // read-only refusal has to hold there as well.
  EXPECT_EQ(Call("DllWriteIntPos", 0, IntToVar(1), IntToVar(4), Str(file)), IntToVar(-1))
      << "an overwrite that keeps the length";
  // Windows does not delete a read-only file, so the attribute has to go before the folder can be
  // cleaned up.
  SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadWholeFile(file), kSix);
  EXPECT_EQ(FolderNames(), std::set<std::string>{"level.dat"});
}

TEST_F(PositionalWritesTest, NegativePositionsAndCountsAreRefused) {
  WriteWholeFile(file, kSix);
  EXPECT_EQ(Call("DllWriteIntPos", IntToVar(-1), IntToVar(1), 0, Str(file)), IntToVar(-2));
  EXPECT_EQ(Call("DllWriteIntPos", 0, IntToVar(1), IntToVar(-4), Str(file)), IntToVar(-2));
  EXPECT_EQ(Call("DllEreaseBytes", IntToVar(2), IntToVar(-1), Str(file)), IntToVar(-2));
  // -512 / 1024 is -0.5. Cutting towards zero would give position 0 and erase a byte.
  EXPECT_EQ(Call("DllEreaseBytes", -512, IntToVar(1), Str(file)), IntToVar(-2))
      << "-0.5 rounds down to -1";
  EXPECT_EQ(ReadWholeFile(file), kSix);
}

TEST_F(PositionalWritesTest, AFloatWrittenBySlotIsReplacedInPlace) {
  int32_t h = Call("DllFOpen", Str(file), IntToVar(1), IntToVar(1));
  // 1536, 2048 and the later -2560 stand for 1.5, 2.0 and -2.5. A float holds these exactly, so
  // they read back as the same vars.
  Call("DllWriteFloat", h, 1536);
  Call("DllWriteFloat", h, 2048);
  Call("DllFClose", h);
  EXPECT_EQ(Call("DllWriteFloatPos", 0, -2560, IntToVar(4), Str(file)), IntToVar(1));
  // Two floats of four bytes each: the replacement neither grew the file nor touched the second
  // value.
  EXPECT_EQ(Call("DllGetLengthFromFile", Str(file)), IntToVar(8));
  h = Call("DllFOpen", Str(file), IntToVar(5), IntToVar(1));
  EXPECT_EQ(Call("DllReadFloat", h), -2560);
  EXPECT_EQ(Call("DllReadFloat", h), 2048);
  Call("DllFClose", h);
}

TEST_F(PositionalWritesTest, ALargeFileIsRewrittenWhole) {
  std::string before(3 * 1024 * 1024 + 17, '\0');
  // i * 7 alone would repeat every 256 bytes; the slowly growing i / 251 breaks that, so a block
  // copied to the wrong place shows up.
  for (size_t i = 0; i < before.size(); ++i) before[i] = static_cast<char>(i * 7 + i / 251);
  WriteWholeFile(file, before);
  // Positions travel as vars in 32 bits, which ends at 2097151; the 2000000 used below still fits.
  EXPECT_EQ(Call("DllWriteIntPos", IntToVar(1000000), IntToVar(-5), IntToVar(4), Str(file)),
            IntToVar(1));
  std::string after = before;
  after.replace(1000000, 4, Bytes({0xFB, 0xFF, 0xFF, 0xFF}));
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, megabytes each, on a
  // failure.
  EXPECT_TRUE(ReadWholeFile(file) == after);
  EXPECT_EQ(Call("DllEreaseBytes", IntToVar(2000000), IntToVar(1000000), Str(file)), IntToVar(1));
  after.erase(2000000, 1000000);
  EXPECT_TRUE(ReadWholeFile(file) == after);
}

TEST_F(PositionalWritesTest, TheRewrittenFileKeepsItsAttributes) {
  WriteWholeFile(file, kSix);
  SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  // Erasing changes the length, so the file is rebuilt and replaced, and the attributes have to be
  // carried over to the new one.
  EXPECT_EQ(Call("DllEreaseBytes", 0, IntToVar(2), Str(file)), IntToVar(1));
  // The mask leaves out other attributes, such as the archive bit, which Windows may set by
  // itself.
  EXPECT_EQ(GetFileAttributesA(file.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadWholeFile(file), "CDEF");
}

// A file that another handle holds open cannot be replaced: the call fails
// and both the file and the open slot keep the old bytes.
TEST_F(PositionalWritesTest, AFileHeldOpenElsewhereIsLeftWhole) {
  WriteWholeFile(file, kSix);
  int32_t h = Call("DllFOpen", Str(file), IntToVar(5), IntToVar(1));
  // Replacing 0 bytes makes this an insertion, which needs a rebuilt file and so fails while the
  // slot is open.
  EXPECT_EQ(Call("DllWriteIntPos", 0, IntToVar(1), 0, Str(file)), IntToVar(-1));
  // Shorts are little-endian: 'A' is the low byte and 'B' the high one, 66 * 256 + 65 = 16961.
  EXPECT_EQ(Call("DllReadShort", h), IntToVar(('B' << 8) | 'A'));
  Call("DllFClose", h);
  EXPECT_EQ(ReadWholeFile(file), kSix);
  EXPECT_EQ(FolderNames(), std::set<std::string>{"level.dat"});
}

// An overwrite that keeps the length changes the file where it is, so a
// slot reading it sees the new bytes; one that cannot open the file for
// writing reports it and changes no byte.
TEST_F(PositionalWritesTest, AnOverwriteThatKeepsTheLengthChangesOnlyItsBytes) {
  WriteWholeFile(file, kTwelve);
  int32_t h = Call("DllFOpen", Str(file), IntToVar(5), IntToVar(1));
  // Two bytes over the last two of twelve: the length stays, so the open slot does not stand in
  // the way.
  EXPECT_EQ(Call("DllWriteShortPos", IntToVar(10), IntToVar(1000), IntToVar(2), Str(file)),
            IntToVar(1));
  EXPECT_EQ(Call("DllWriteStringPos", IntToVar(0), Str("ab"), IntToVar(2), Str(file)),
            IntToVar(1));
  // The slot's first read comes after the write, so no older bytes can have been buffered.
  EXPECT_EQ(Call("DllReadShort", h), IntToVar(('b' << 8) | 'a'));
  Call("DllFClose", h);
  EXPECT_EQ(ReadWholeFile(file), "ab23456789" + Bytes({0xE8, 0x03}));

  // Shares reading only, so Windows refuses to open the file for writing while this handle lives.
  // The slot above did not block writers, which is why its overwrites went through.
  HANDLE held = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(Call("DllWriteIntPos", IntToVar(4), IntToVar(7), IntToVar(4), Str(file)),
            IntToVar(-1));
  CloseHandle(held);
  EXPECT_EQ(ReadWholeFile(file), "ab23456789" + Bytes({0xE8, 0x03}));
  EXPECT_EQ(FolderNames(), std::set<std::string>{"level.dat"});
}

}  // namespace

// A file in the root of a drive is rebuilt in that root, not in whatever
// folder the drive-relative name "C:" would stand for.
TEST_F(PositionalWritesTest, AFileInTheRootOfADriveIsRewrittenThere) {
  const std::string drive = folder.path().substr(0, 2);  // the temporary folder's drive
  char program[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  std::string programFolder = program;
  programFolder.erase(programFolder.find_last_of('\\'));
  // Windows takes a bare "C:" as the current directory when that is on the same drive, and looks
  // at the drive's hidden variable "=C:" only otherwise. The test sets that variable, so the
  // current directory has to be on another drive.
  if (_strnicmp(programFolder.c_str(), drive.c_str(), 2) == 0) {
    GTEST_SKIP() << "needs a current directory on another drive than " << drive;
  }
  // The process id keeps two runs at the same time from sharing a file in the root.
  const std::string rootFile = drive + "\\pw_root_" + std::to_string(GetCurrentProcessId()) + ".dat";
  WriteWholeFile(rootFile, kSix);
  // The drive's own current directory names a folder that does not exist.
  const std::string driveVariable = "=" + drive;
  char savedDirectory[MAX_PATH] = {};
  // Gives 0 when the variable was not set; passing nullptr later then removes it instead of
  // leaving an empty one.
  DWORD saved = GetEnvironmentVariableA(driveVariable.c_str(), savedDirectory, MAX_PATH);
  SetEnvironmentVariableA(driveVariable.c_str(), (drive + "\\no_such_folder_here").c_str());
  int32_t result;
  {
    CurrentDirectoryScope elsewhere(programFolder);
    result = Call("DllEreaseBytes", 0, IntToVar(2), Str(rootFile));
  }
  SetEnvironmentVariableA(driveVariable.c_str(), saved != 0 ? savedDirectory : nullptr);
  // The file lies outside the temporary folder, so the test reads it and deletes it by itself
  // before checking anything.
  std::string after = ReadWholeFile(rootFile);
  DeleteFileA(rootFile.c_str());
  EXPECT_EQ(result, IntToVar(1));
  EXPECT_EQ(after, "CDEF");
}
