// prefs\config.dat, saved and loaded the way the game's scripts do it, in a
// working folder of the test's own.
#include <windows.h>

#include <string>

#include "address_space_squeeze.h"
#include "plugin_fixture.h"

namespace {

using namespace testing_support;
using host::FloatToVar;

// Runs each test inside a temporary folder, because the plug-in finds prefs\config.dat relative to
// the current directory. Tests fill the host's variables and strings with SetAll(), call save or
// load, and compare the file or the host's objects.
class ConfigFileTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    GetCurrentDirectoryA(MAX_PATH, previous_);
    SetCurrentDirectoryA(folder_.path().c_str());
    // Relative, so it has to come after the change of directory.
    CreateDirectoryA("prefs", nullptr);
    for (const char* name : {"bow_sound_vol", "bow_music_vol", "opt_fullscreen",
                             "opt_widthscreen"}) {
      host->DefineVariable(name);
    }
    // b_player2_name is defined only to show that the configuration leaves it alone; the second
    // player's name is kept in b_player2_pname. The size of 64 includes the terminating zero.
    for (const char* name : {"b_player1_name", "b_player2_pname", "b_player2_name"}) {
      host->DefineString(name, "", 64);
    }
  }
  void TearDown() override {
    // Windows does not delete a folder that is a process's current directory, so the test leaves
    // it before folder_ is destroyed.
    SetCurrentDirectoryA(previous_);
    PluginTest::TearDown();
  }
  // The name must be one that the host still defines, since the pointer is dereferenced here.
  var& Value(const char* name) { return *host->Variable(name); }
  // The numbers are raw values: a plain 7 is 7/1024, not 7.
  void SetAll(var sound, var music, var full, var wide, const char* p1, const char* p2) {
    Value("bow_sound_vol") = sound;
    Value("bow_music_vol") = music;
    Value("opt_fullscreen") = full;
    Value("opt_widthscreen") = wide;
    host->SetText("b_player1_name", p1);
    host->SetText("b_player2_pname", p2);
  }
  std::string File() { return ReadWholeFile("prefs\\config.dat"); }
  // Only the expected file, no temporary left behind.
  int FilesInPrefs() {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA("prefs\\*", &found);
    int n = 0;
    if (search == INVALID_HANDLE_VALUE) return 0;
    // FindFirstFileA has already delivered an entry, so the count comes before the next search
    // step. Leaving out directories also leaves out "." and "..".
    do n += (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    while (FindNextFileA(search, &found));
    FindClose(search);
    return n;
  }

  TempFolder folder_;
  char previous_[MAX_PATH] = {};
};

TEST_F(ConfigFileTest, SavedFileHasTheTwoLines) {
  // Longer than the new content, so a file overwritten in place would keep a tail of x characters.
  WriteWholeFile("prefs\\config.dat", std::string(500, 'x'));  // replaced whole
  // Fractions are rounded down, not toward zero: 50.7 is saved as 50 and -0.5 as -1.
  SetAll(FloatToVar(50.7), FloatToVar(-0.5), IntToVar(1), 0, "Anna", "Ben");
  EXPECT_EQ(Call("DLLsave_config"), 0);
  EXPECT_EQ(File(),
            "<config soundvol=\"50\" musicvol=\"-1\" fullscreen=\"1\" widthscreen=\"0\">\r\n"
            "<name player1=\"Anna\" player2=\"Ben\">");
  EXPECT_EQ(FilesInPrefs(), 1);
}

TEST_F(ConfigFileTest, RoundTripKeepsWholeNumbersAndNames) {
  host->SetText("b_player2_name", "Other");
  SetAll(FloatToVar(50.5), FloatToVar(-0.5), IntToVar(1000), IntToVar(-100), "Anna", "Ben");
  Call("DLLsave_config");
  // Overwrites everything with other values, so that the checks below can pass only if the load
  // restores them. The fractions were lost in the save: 50.5 comes back as 50.
  SetAll(7, 7, 7, 7, "x", "y");
  EXPECT_EQ(Call("DLLload_config"), 0);
  EXPECT_EQ(Value("bow_sound_vol"), IntToVar(50));
  EXPECT_EQ(Value("bow_music_vol"), IntToVar(-1));
  EXPECT_EQ(Value("opt_fullscreen"), IntToVar(1000)) << "wider values are kept whole";
  EXPECT_EQ(Value("opt_widthscreen"), IntToVar(-100));
  EXPECT_EQ(host->Text("b_player1_name"), "Anna");
  EXPECT_EQ(host->Text("b_player2_pname"), "Ben");
  EXPECT_EQ(host->Text("b_player2_name"), "Other") << "not the configuration's string";
}

class ConfigNameTest : public ConfigFileTest,
                       public ::testing::WithParamInterface<const char*> {};

// Names are escaped on the way out, so every character reads back, and the
// other attribute with it.
TEST_P(ConfigNameTest, NameReadsBackAsWritten) {
  SetAll(0, 0, 0, 0, GetParam(), "Ben");
  Call("DLLsave_config");
  SetAll(0, 0, 0, 0, "", "");
  Call("DLLload_config");
  EXPECT_EQ(host->Text("b_player1_name"), GetParam());
  EXPECT_EQ(host->Text("b_player2_pname"), "Ben");
}

// "&amp;" must come back as these five characters, not as a single "&". "%s%d" would be garbled if
// a name were used as a format string, and the last name has exactly the 19 characters that a load
// keeps.
INSTANTIATE_TEST_SUITE_P(Names, ConfigNameTest,
                         ::testing::Values("Jo \"Ace\"", "A&B", "<Bo>", "O'Neil", "%s%d",
                                           "&amp;", "1234567890123456789"));

// The limit counts characters after unescaping: 19 ampersands come back although each takes five
// characters in the file as "&amp;".
TEST_F(ConfigFileTest, NamesReadBackWithAtMostNineteenCharacters) {
  SetAll(0, 0, 0, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "&&&&&&&&&&&&&&&&&&&&&&");
  Call("DLLsave_config");
  Call("DLLload_config");
  EXPECT_EQ(host->Text("b_player1_name"), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(host->Text("b_player2_pname"), std::string(19, '&'));
  // The host's own string size limits the name further: four bytes hold three characters and the
  // terminating zero, so the same file now gives "ABC".
  host->DefineString("b_player1_name", "", 4);
  Call("DLLload_config");
  EXPECT_EQ(host->Text("b_player1_name"), "ABC");
}

struct HandEditedCase {
  const char* file;
  var sound, music, full, wide;
  const char* player1;
  const char* player2;
};

class ConfigHandEditedTest : public ConfigFileTest,
                             public ::testing::WithParamInterface<HandEditedCase> {};

TEST_P(ConfigHandEditedTest, LoadApplies) {
  const HandEditedCase& c = GetParam();
  WriteWholeFile("prefs\\config.dat", c.file);
  // Nines and old names differ from both zero and empty text, so a value left alone can be told
  // from one that was reset.
  SetAll(IntToVar(9), IntToVar(9), IntToVar(9), IntToVar(9), "old1", "old2");
  Call("DLLload_config");
  EXPECT_EQ(Value("bow_sound_vol"), c.sound);
  EXPECT_EQ(Value("bow_music_vol"), c.music);
  EXPECT_EQ(Value("opt_fullscreen"), c.full);
  EXPECT_EQ(Value("opt_widthscreen"), c.wide);
  EXPECT_EQ(host->Text("b_player1_name"), c.player1);
  EXPECT_EQ(host->Text("b_player2_pname"), c.player2);
}

// 9.0 as a raw value, the same as IntToVar(9), for settings that the load must leave unchanged.
constexpr var k9 = 9 * 1024;

// An element that is present sets all its values, and a missing attribute counts as 0 or an empty
// name; an absent element changes nothing. Numbers follow the leading-number rule, so "12abc" is
// 12. Element names are case-sensitive, attribute order and nesting do not matter, and of two
// config elements the last one wins, including its missing attributes.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigHandEditedTest,
    ::testing::Values(
        HandEditedCase{"<config soundvol=\"3\" musicvol=\"4\" widthscreen=\"1\">", 3072, 4096, 0,
                       1024, "old1", "old2"},
        HandEditedCase{"<config soundvol=\"12abc\" musicvol=\"abc\" fullscreen=\"\" "
                       "widthscreen=\" -2\">",
                       12 * 1024, 0, 0, -2048, "old1", "old2"},
        HandEditedCase{"<name player1=\"Cy\">", k9, k9, k9, k9, "Cy", ""},
        HandEditedCase{"<Config soundvol=\"1\"><NAME player1=\"x\">", k9, k9, k9, k9, "old1",
                       "old2"},
        HandEditedCase{"<!-- saved --><prefs><config soundvol=\"1\" musicvol=\"2\" "
                       "fullscreen=\"3\" widthscreen=\"4\"></config>\n<other/>"
                       "<name player2=\"Di\" player1=\"Ed\"></name></prefs>",
                       1024, 2048, 3072, 4096, "Ed", "Di"},
        HandEditedCase{"<config soundvol=\"1\"><config soundvol=\"2\">", 2048, 0, 0, 0, "old1",
                       "old2"},
        HandEditedCase{"", k9, k9, k9, k9, "old1", "old2"}));

TEST_F(ConfigFileTest, WithoutPrefsFolderNothingIsWrittenOrRead) {
  // Succeeds only on an empty folder, which it still is here. The save must not create the folder
  // again.
  RemoveDirectoryA("prefs");
  SetAll(IntToVar(5), 0, 0, 0, "Anna", "Ben");
  Call("DLLsave_config");
  EXPECT_FALSE(FileExists("prefs\\config.dat"));
  Call("DLLload_config");
  EXPECT_EQ(Value("bow_sound_vol"), IntToVar(5));
  EXPECT_EQ(host->Text("b_player1_name"), "Anna");
}

TEST_F(ConfigFileTest, RefusedReplacementKeepsTheOldFile) {
  const std::string old = "<config soundvol=\"1\">";
  WriteWholeFile("prefs\\config.dat", old);
  // Held open without delete sharing, the file cannot be replaced.
  HANDLE held = CreateFileA("prefs\\config.dat", GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  // Without the open handle the replacement would succeed and the test would check nothing, so it
  // stops here.
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  SetAll(IntToVar(5), 0, 0, 0, "Anna", "Ben");
  Call("DLLsave_config");
  CloseHandle(held);
  EXPECT_EQ(File(), old);
  EXPECT_EQ(FilesInPrefs(), 1) << "no temporary file is left";
}

// A read-only file is refused as the positional writes refuse one.
TEST_F(ConfigFileTest, AReadOnlyFileIsNotReplaced) {
  const std::string old = "<config soundvol=\"1\">";
  WriteWholeFile("prefs\\config.dat", old);
  SetFileAttributesA("prefs\\config.dat", FILE_ATTRIBUTE_READONLY);
  SetAll(IntToVar(5), 0, 0, 0, "Anna", "Ben");
  Call("DLLsave_config");
  // Read before the next line resets them. The reset is needed because Windows refuses to delete a
  // read-only file, which would keep the temporary folder from being cleared.
  DWORD attributes = GetFileAttributesA("prefs\\config.dat");
  SetFileAttributesA("prefs\\config.dat", FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(File(), old);
  // INVALID_FILE_ATTRIBUTES has all bits set, the read-only bit among them, so without this check
  // a missing file would pass the next one.
  EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_READONLY) << "still the old, read-only file";
  EXPECT_EQ(FilesInPrefs(), 1) << "no temporary file is left";
}

// Scripts that lack some of the six objects: the others are still saved
// and restored.
TEST_F(ConfigFileTest, MissingObjectsAreSkipped) {
  SetAll(IntToVar(5), IntToVar(6), IntToVar(1), 0, "Anna", "Ben");
  // Removed only after SetAll(), which needs all six objects. For the same reason the values below
  // are reset one by one.
  host->RemoveObject("bow_music_vol");
  host->RemoveObject("b_player2_pname");
  Call("DLLsave_config");
  const std::string saved = File();
  EXPECT_NE(saved.find("soundvol=\"5\""), std::string::npos) << saved;
  EXPECT_NE(saved.find("player1=\"Anna\""), std::string::npos) << saved;
  Value("bow_sound_vol") = 0;
  host->SetText("b_player1_name", "");
  Call("DLLload_config");
  EXPECT_EQ(Value("bow_sound_vol"), IntToVar(5));
  EXPECT_EQ(host->Text("b_player1_name"), "Anna");
}

struct DamagedCase {
  const char* what;
  const char* file;
  var sound;
  const char* player1;
};

// GoogleTest finds this by the parameter's type and prints the short description instead of the
// raw bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.what; }

class ConfigDamagedTest : public ConfigFileTest,
                          public ::testing::WithParamInterface<DamagedCase> {};

// A file cut off or damaged inside a tag or comment: the reading stops at the
// end of the text, and what stands complete before the damage is applied.
TEST_P(ConfigDamagedTest, LoadAppliesWhatIsComplete) {
  const DamagedCase& c = GetParam();
  WriteWholeFile("prefs\\config.dat", c.file);
  SetAll(k9, k9, k9, k9, "old1", "old2");
  Call("DLLload_config");
  EXPECT_EQ(Value("bow_sound_vol"), c.sound) << c.what;
  EXPECT_EQ(host->Text("b_player1_name"), c.player1) << c.what;
}

// A macro rather than a constant, because the cases join it to the text behind it as adjacent
// string literals. Its sound volume of 3 is the 3072 expected below.
#define CONFIG_LINE "<config soundvol=\"3\" musicvol=\"4\" fullscreen=\"1\" widthscreen=\"0\">\r\n"

// An element counts once its ">" is there: a name tag cut before it leaves "old1", even with the
// value complete. A config tag still open when the next "<" begins a new line is dropped, so the
// sound stays at nine while the names behind it are read. A line break inside a tag does no harm,
// as the last case shows.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigDamagedTest,
    ::testing::Values(
        DamagedCase{"a short comment", "<!>", k9, "old1"},
        DamagedCase{"an open comment", CONFIG_LINE "<!-- <<", 3072, "old1"},
        DamagedCase{"cut in a value", CONFIG_LINE "<name player1=\"An", 3072, "old1"},
        DamagedCase{"cut in a name", CONFIG_LINE "<name player1", 3072, "old1"},
        DamagedCase{"cut after a value", CONFIG_LINE "<name player1=\"An\"", 3072, "old1"},
        DamagedCase{"cut in a tag name", CONFIG_LINE "<na", 3072, "old1"},
        DamagedCase{"cut after <", CONFIG_LINE "<", 3072, "old1"},
        DamagedCase{"cut in an end tag", CONFIG_LINE "</name", 3072, "old1"},
        DamagedCase{"cut in a definition", CONFIG_LINE "<?xml", 3072, "old1"},
        DamagedCase{"names first", "<name player1=\"Cy\">\r\n<config soundvol=\"4\"", k9,
                    "Cy"},
        DamagedCase{"a tag left open before the names",
                    "<config soundvol=\"3\" musicvol=\"4\"\r\n<name player1=\"Cy\">", k9, "Cy"},
        DamagedCase{"a lost quote before the names",
                    "<config soundvol=\"3>\r\n<name player1=\"Cy\">", k9, "Cy"},
        DamagedCase{"an open comment before the names", "<!-- saved\r\n<name player1=\"Cy\">",
                    k9, "Cy"},
        DamagedCase{"an overlapping CDATA before the names",
                    "<![CDATA]]>\r\n" CONFIG_LINE "<name player1=\"Cy\">", 3072, "Cy"},
        DamagedCase{"an element over two lines",
                    "<config soundvol=\"3\"\r\n musicvol=\"4\">\r\n<name player1=\"Cy\">", 3072,
                    "Cy"}));

// What a damaged part of the file hid from the load is not what the next
// save writes: the names behind a line left open come back and stay.
TEST_F(ConfigFileTest, SaveAfterADamagedFileKeepsTheSettingsBehindTheDamage) {
  // The config tag has no ">", so the load skips it but takes "Cy" and "Di" from the next line. If
  // it stopped at the damage, the save would write "old1" and "old2" over them.
  WriteWholeFile("prefs\\config.dat",
                 "<config soundvol=\"3\" musicvol=\"4\"\r\n<name player1=\"Cy\" player2=\"Di\">");
  SetAll(k9, k9, k9, k9, "old1", "old2");
  Call("DLLload_config");
  Call("DLLsave_config");
  EXPECT_NE(File().find("<name player1=\"Cy\" player2=\"Di\">"), std::string::npos) << File();
}

// Byte order marks with too few bytes behind them (the native check's
// sanitizer sees any step past the block): a mark alone is an empty file,
// and a last code unit cut short is padded with zeros.
TEST_F(ConfigFileTest, ByteOrderMarksWithTooFewBytesBehindThemChangeNothing) {
  // Texts with zero bytes need an explicit length, as a plain literal would end at the first zero.
  // The large ones end inside a code unit: 2300001 bytes are 575000 units of four bytes and one
  // byte more, or 1150000 units of two and one more.
  const std::string files[] = {
      "\xff\xfe", "\xfe\xff", std::string("\xff\xfe\0\0", 4), std::string("\0\0\xfe\xff", 4),
      std::string("\xff\xfe\0\0<", 5), std::string("\0\0\xfe\xff\0\0", 6),
      // Large, so that a conversion running past the block meets other memory.
      std::string("\0\0\xfe\xff", 4) + std::string(2300001, 'a'),
      "\xff\xfe" + std::string(2300001, 'a')};
  for (const std::string& file : files) {
    // Names the case by its size, since the content is binary or millions of characters long.
    SCOPED_TRACE(file.size());
    WriteWholeFile("prefs\\config.dat", file);
    SetAll(k9, k9, k9, k9, "old1", "old2");
    Call("DLLload_config");
    EXPECT_EQ(Value("bow_sound_vol"), k9);
    EXPECT_EQ(host->Text("b_player1_name"), "old1");
  }
}

// A configuration file too large for the memory left: the call gives up and
// changes nothing, instead of failing into the engine.
TEST_F(ConfigFileTest, FileTooLargeForMemoryChangesNothing) {
  SetAll(IntToVar(5), 0, 0, 0, "Anna", "Ben");
  // A missing file would leave the settings unchanged too, so the test goes on only if the 64 MiB
  // file was really made.
  ASSERT_TRUE(WriteSparseFile("prefs\\config.dat", 64 << 20));
  {
    // The inner block ends the squeeze before the checks, which need memory of their own for their
    // strings.
    AddressSpaceSqueeze squeeze(16 << 20);
    EXPECT_EQ(Call("DLLload_config"), 0);
  }
  EXPECT_EQ(Value("bow_sound_vol"), IntToVar(5));
  EXPECT_EQ(host->Text("b_player1_name"), "Anna");
}

}  // namespace
