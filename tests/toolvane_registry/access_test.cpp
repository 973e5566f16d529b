// Registry keys and values, created, read, listed and removed the way the
// game's scripts do it. Everything written lies below a key of this test
// program's own under HKEY_CURRENT_USER of the build tree's Wine prefix.
#include <windows.h>

#include <string>
#include <vector>

#include "plugin_fixture.h"

namespace {

using namespace testing_support;

// Removes a key with everything below it (RegDeleteKeyA refuses a key that
// has subkeys).
void DeleteTree(HKEY root, const std::string& path) {
  HKEY key;
  // A key that cannot be opened is taken to have no children; the final delete then simply fails,
  // and its result is ignored, so clearing a missing path does no harm.
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
    char name[256];
    DWORD size = sizeof name;
    // The names are gathered before anything is deleted, because the enumeration goes by index:
    // removing child 0 during the loop would move child 1 into its place, and the step to index 1
    // would pass it over.
    std::vector<std::string> children;
    // RegEnumKeyExA overwrites size with the length of the name it found, so size must be set back
    // to the whole buffer before each step; otherwise a longer name after a short one would end
    // the loop early.
    for (DWORD i = 0; RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr,
                                    nullptr) == ERROR_SUCCESS;
         ++i, size = sizeof name) {
      children.push_back(name);
    }
    RegCloseKey(key);
    for (const std::string& child : children) DeleteTree(root, path + "\\" + child);
  }
  RegDeleteKeyA(root, path.c_str());
}

// Gives each test an empty key of its own and a result string with known contents. Tests drive the
// plug-in through Reg and RegNumber, then check the outcome with MakeKey, KeyExists, WriteRaw and
// ReadRaw, which go to the registry directly and so do not depend on the functions under test.
class RegistryTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    // The preset text lets a test tell a call that delivered nothing from one that delivered an
    // empty string.
    host->DefineString("DllReceiveStr1", "untouched", 8192);
    // The process id keeps test programs that run at the same time out of each other's keys. Ids
    // are reused, so remains of an earlier run may exist and are deleted before the key is made.
    base = "Software\\ToolvaneTests\\" + std::to_string(GetCurrentProcessId());
    DeleteTree(HKEY_CURRENT_USER, base);
    ASSERT_EQ(MakeKey(base), ERROR_SUCCESS);
  }
  void TearDown() override {
    // A test may end with a key still open, also after a failed ASSERT. It is closed before the
    // tree is deleted; with no key open the call just answers -1.
    Call("DllCloseRegKey");
    PluginTest::TearDown();
    DeleteTree(HKEY_CURRENT_USER, base);
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\ToolvaneTests");  // once empty
  }

  // A script STRING holding `text`, as a call argument.
  // Calls a registry function with text arguments; the script's result.
  int32_t Reg(const char* function, const std::string& first = "",
              const std::string& second = "") {
    // Both texts are passed whatever the function needs, so DllCloseRegKey, for instance, is
    // called with two empty strings.
    return VarToInt(Call(function, Text(first), Text(second)));
  }
  int32_t RegNumber(const char* function, const std::string& name, var value) {
    return VarToInt(Call(function, Text(name), value));
  }
  std::string Received() { return host->Text("DllReceiveStr1"); }

  // Direct registry access of the test, below the own key.
  LONG MakeKey(const std::string& path) {
    HKEY key;
    // RegCreateKeyExA also makes missing parent keys and opens a key that exists, so one call can
    // build "parent\\child", and repeating a call is harmless.
    LONG answer = RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (answer == ERROR_SUCCESS) RegCloseKey(key);
    return answer;
  }
  bool KeyExists(const std::string& path) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
      return false;
    }
    RegCloseKey(key);
    return true;
  }
  void WriteRaw(const std::string& path, const std::string& name, DWORD type,
                const std::string& data) {
    // The data is stored byte for byte, so a REG_SZ caller must count the terminator itself. A
    // failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, path.c_str(), name.c_str(), type,
                              data.data(), static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
  }
  // The value's type and bytes, or type REG_NONE for a missing value.
  std::pair<DWORD, std::string> ReadRaw(const std::string& path, const std::string& name) {
    char data[1024];
    // On input size is the room in the buffer, on output the number of bytes read. A value above
    // 1024 bytes would therefore look like a missing one.
    DWORD type = REG_NONE, size = sizeof data;
    if (RegGetValueA(HKEY_CURRENT_USER, path.c_str(), name.c_str(),
                     RRF_RT_ANY | RRF_NOEXPAND, &type, data, &size) != ERROR_SUCCESS) {
      return {REG_NONE, ""};
    }
    // Built with an explicit size so that zero bytes survive. Strings include their terminator:
    // "Anna" comes back as 5 bytes, which is why the expectations count one more than the visible
    // characters.
    return {type, std::string(data, size)};
  }
  std::string Key(const std::string& name) { return base + "\\" + name; }

  std::string base;
};

TEST_F(RegistryTest, KeyFunctionsNeedAnOpenKey) {
  for (const char* function :
       {"DllCloseRegKey", "DllCreateRegValueStr", "DllGetRegValueStr", "DllCreateRegValueVar",
        "DllCreateRegValueBin", "DllGetRegValueBin", "DllGetRegValueVar", "DllRemoveRegValue",
        "DllRegEnumValues", "DllRegEnumKeys"}) {
    // The raw var is compared, so the answer must be the integer -1 in the script's own number
    // format.
    EXPECT_EQ(Call(function, Text("v"), Text("1")), IntToVar(-1)) << function;
  }
  EXPECT_EQ(Received(), "untouched");
}

TEST_F(RegistryTest, OpenFindsOnlyExistingKeysCreateMakesThem) {
  EXPECT_EQ(Reg("DllOpenRegKey", Key("game")), -1);
  EXPECT_EQ(Reg("DllCloseRegKey"), -1) << "the failed open left no key open";
  EXPECT_FALSE(KeyExists(Key("game")));

  EXPECT_EQ(Reg("DllCreateRegKey", Key("game\\settings")), 1);
  EXPECT_TRUE(KeyExists(Key("game\\settings"))) << "every missing level is created";
  EXPECT_EQ(Reg("DllCloseRegKey"), 1);
  EXPECT_EQ(Reg("DllCloseRegKey"), -1);

  EXPECT_EQ(Reg("DllOpenRegKey", Key("game\\settings")), 1);
  EXPECT_EQ(Reg("DllCloseRegKey"), 1);
  EXPECT_EQ(Reg("DllCreateRegKey", Key("game\\settings")), 1) << "an existing key is opened";
}

// While a key is open, both opening and creating are refused, even for the key that is already
// open. The refused create must leave no trace in the registry, and a later write must still reach
// the first key.
TEST_F(RegistryTest, OneKeyAtATime) {
  ASSERT_EQ(Reg("DllCreateRegKey", Key("first")), 1);
  EXPECT_EQ(Reg("DllCreateRegKey", Key("second")), -1);
  EXPECT_EQ(Reg("DllOpenRegKey", Key("first")), -1);
  EXPECT_FALSE(KeyExists(Key("second")));
  EXPECT_EQ(Reg("DllCreateRegValueStr", "where", "first"), 1);
  EXPECT_EQ(ReadRaw(Key("first"), "where").second, std::string("first", 6))
      << "the first key stayed open";
}

TEST_F(RegistryTest, RootCodesChooseTheRootBelowWhichKeysAreOpened) {
  // One key that exists below one root only, for each root.
  const std::vector<std::pair<int, std::string>> probes = {
      {0, base}, {1, "CLSID"}, {2, "SYSTEM\\CurrentControlSet"}, {3, ".DEFAULT"}};
  // Each code is tried against all four probes, 16 opens of which 4 succeed. The codes 0 to 3
  // stand for HKEY_CURRENT_USER, HKEY_CLASSES_ROOT, HKEY_LOCAL_MACHINE and HKEY_USERS.
  for (int code : {0, 1, 2, 3}) {
    EXPECT_EQ(VarToInt(Call("DllRegChangeRegion", IntToVar(code))), 1);
    for (const auto& [root, path] : probes) {
      int32_t opened = Reg("DllOpenRegKey", path);
      EXPECT_EQ(opened, root == code ? 1 : -1) << "code " << code << ", key " << path;
      // Without this close, a successful open would make the next probe fail for the wrong reason,
      // since a second key is refused.
      Call("DllCloseRegKey");
    }
  }
  // Back to the root that holds base, so that the open below can succeed only if code 7 changed
  // nothing, although it too is answered with 1.
  Call("DllRegChangeRegion", IntToVar(0));
  EXPECT_EQ(VarToInt(Call("DllRegChangeRegion", IntToVar(7))), 1);
  EXPECT_EQ(Reg("DllOpenRegKey", base), 1) << "an unknown code keeps the root";
}

TEST_F(RegistryTest, ChangingTheRootKeepsTheOpenKey) {
  ASSERT_EQ(Reg("DllCreateRegKey", Key("kept")), 1);
  // The root matters only when a key is opened or created; the write that follows goes through the
  // key already open below HKEY_CURRENT_USER.
  Call("DllRegChangeRegion", IntToVar(2));
  EXPECT_EQ(Reg("DllCreateRegValueStr", "name", "Anna"), 1);
  EXPECT_EQ(ReadRaw(Key("kept"), "name"), std::make_pair(DWORD{REG_SZ}, std::string("Anna", 5)));
  EXPECT_EQ(Reg("DllCloseRegKey"), 1);
}

TEST_F(RegistryTest, ValuesAreWrittenWithTheirTypes) {
  ASSERT_EQ(Reg("DllCreateRegKey", Key("values")), 1);
  EXPECT_EQ(Reg("DllCreateRegValueStr", "player", "Anna B."), 1);
  // A fraction is cut off, not rounded: 7.9 is stored as the DWORD 7. The -5 below is stored in
  // two's complement, fb ff ff ff with the lowest byte first.
  EXPECT_EQ(RegNumber("DllCreateRegValueVar", "level", host::FloatToVar(7.9)), 1);
  EXPECT_EQ(RegNumber("DllCreateRegValueVar", "offset", IntToVar(-5)), 1);
  EXPECT_EQ(Reg("DllCreateRegValueBin", "score", "300"), 1);
  // An empty name addresses the key's default value.
  EXPECT_EQ(Reg("DllCreateRegValueStr", "", "default"), 1);

  EXPECT_EQ(ReadRaw(Key("values"), "player"),
            std::make_pair(DWORD{REG_SZ}, std::string("Anna B.", 8)));
  EXPECT_EQ(ReadRaw(Key("values"), "level"),
            std::make_pair(DWORD{REG_DWORD}, std::string("\x07\0\0\0", 4)));
  EXPECT_EQ(ReadRaw(Key("values"), "offset"),
            std::make_pair(DWORD{REG_DWORD}, std::string("\xfb\xff\xff\xff", 4)));
  // 300 is 0x12c, so the four bytes are 2c 01 00 00. The explicit length 4 is needed because the
  // literal contains zero bytes.
  EXPECT_EQ(ReadRaw(Key("values"), "score"),
            std::make_pair(DWORD{REG_BINARY}, std::string("\x2c\x01\0\0", 4)));
  EXPECT_EQ(ReadRaw(Key("values"), "").second, std::string("default", 8));
}

TEST_F(RegistryTest, BinaryValuesStoreTheNumberTheTextSpells) {
  // Leading blanks and a sign are accepted, and reading stops at the first character that is no
  // digit, so "4.9" gives 4. Text without digits gives 0, and numbers beyond 32 bits are held at
  // the nearest limit.
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {"300", 300},        {"  -12abc", -12},           {"+7", 7},
      {"abc", 0},          {"", 0},                     {"4.9", 4},
      {"-2147483648", INT32_MIN}, {"99999999999", INT32_MAX}, {"-99999999999", INT32_MIN}};
  ASSERT_EQ(Reg("DllCreateRegKey", Key("numbers")), 1);
  for (const auto& [text, number] : cases) {
    // Every round overwrites the same value, so each case also replaces the data of the one
    // before.
    EXPECT_EQ(Reg("DllCreateRegValueBin", "n", text), 1);
    auto [type, data] = ReadRaw(Key("numbers"), "n");
    EXPECT_EQ(type, DWORD{REG_BINARY});
    EXPECT_EQ(data, std::string(reinterpret_cast<const char*>(&number), 4)) << text;
  }
}

TEST_F(RegistryTest, ValuesAreReadBack) {
  ASSERT_EQ(Reg("DllCreateRegKey", Key("read")), 1);
  Reg("DllCreateRegValueStr", "player", "Anna");
  RegNumber("DllCreateRegValueVar", "level", host::FloatToVar(7.9));
  RegNumber("DllCreateRegValueVar", "offset", IntToVar(-5));
  Reg("DllCreateRegValueBin", "score", "300");
  Reg("DllCreateRegValueStr", "digits", "12");
  WriteRaw(Key("read"), "short", REG_BINARY, std::string("\x01\x02", 2));

  EXPECT_EQ(Reg("DllGetRegValueStr", "player"), 1);
  EXPECT_EQ(Received(), "Anna");
  EXPECT_EQ(Call("DllGetRegValueVar", Text("level")), IntToVar(7));
  EXPECT_EQ(Call("DllGetRegValueVar", Text("offset")), IntToVar(-5));
  EXPECT_EQ(Reg("DllGetRegValueBin", "score"), 1);
  EXPECT_EQ(Received(), "\x2c\x01") << "the raw bytes up to the first zero byte";
  // The text reader does not look at the value's type: the DWORD 7 is the bytes 07 00 00 00, which
  // as text is one character.
  EXPECT_EQ(Reg("DllGetRegValueStr", "level"), 1);
  EXPECT_EQ(Received(), "\x07");
  // Lowest byte first, '1' is 49 and '2' is 50, so the result is 49 + 50 * 256 = 12849.
  EXPECT_EQ(Call("DllGetRegValueVar", Text("digits")), IntToVar(12849))
      << "the bytes '1', '2' and the zero, read as an integer";
  // Fewer than four bytes are filled up with zeros at the high end: 01 02 gives 0x0201.
  EXPECT_EQ(Call("DllGetRegValueVar", Text("short")), IntToVar(0x0201));
}

// The text readers take up to 512 bytes, and the number reader up to four. The values of 600 and 5
// bytes are refused and not shortened, with the same -1 as a missing value.
TEST_F(RegistryTest, ReadsThatFailLeaveTheResultStringAlone) {
  ASSERT_EQ(Reg("DllCreateRegKey", Key("large")), 1);
  WriteRaw(Key("large"), "600", REG_BINARY, std::string(600, 'x'));
  WriteRaw(Key("large"), "512", REG_BINARY, std::string(512, 'y'));
  WriteRaw(Key("large"), "five", REG_BINARY, std::string("12345", 5));

  for (const char* function : {"DllGetRegValueStr", "DllGetRegValueBin"}) {
    EXPECT_EQ(Reg(function, "600"), -1) << function;
    EXPECT_EQ(Reg(function, "missing"), -1) << function;
    EXPECT_EQ(Received(), "untouched");
  }
  EXPECT_EQ(Reg("DllGetRegValueVar", "five"), -1);
  EXPECT_EQ(Reg("DllGetRegValueVar", "missing"), -1);

  EXPECT_EQ(Reg("DllGetRegValueStr", "512"), 1);
  EXPECT_EQ(Received(), std::string(512, 'y')) << "512 bytes without a zero arrive whole";
}

TEST_F(RegistryTest, RemovingValuesAndKeys) {
  ASSERT_EQ(Reg("DllCreateRegKey", Key("doomed")), 1);
  Reg("DllCreateRegValueStr", "a", "1");
  EXPECT_EQ(Reg("DllRemoveRegValue", "a"), 1);
  EXPECT_EQ(ReadRaw(Key("doomed"), "a").first, DWORD{REG_NONE});
  EXPECT_EQ(Reg("DllRemoveRegValue", "a"), 1) << "a missing value also gives 1";

  EXPECT_EQ(Reg("DllRemoveRegKey", Key("never")), -1);
  EXPECT_EQ(Reg("DllRemoveRegKey", Key("doomed")), 1) << "the open key itself";
  EXPECT_FALSE(KeyExists(Key("doomed")));
  // Deleting a key does not end the plug-in's handle to it, so the script still has to close it
  // before it can open another.
  EXPECT_EQ(Reg("DllCloseRegKey"), 1) << "removing the key left it open";

  ASSERT_EQ(MakeKey(Key("parent\\child")), ERROR_SUCCESS);
  EXPECT_EQ(Reg("DllRemoveRegKey", Key("parent")), -1) << "a key with subkeys stays";
  EXPECT_TRUE(KeyExists(Key("parent\\child")));
}

TEST_F(RegistryTest, ListsOfNames) {
  ASSERT_EQ(MakeKey(Key("empty")), ERROR_SUCCESS);
  ASSERT_EQ(MakeKey(Key("full\\a")), ERROR_SUCCESS);
  ASSERT_EQ(MakeKey(Key("full\\b")), ERROR_SUCCESS);
  WriteRaw(Key("full"), "a", REG_SZ, std::string("x", 2));
  WriteRaw(Key("full"), "b", REG_DWORD, std::string(4, '\0'));

  ASSERT_EQ(Reg("DllOpenRegKey", Key("full")), 1);
  EXPECT_EQ(Reg("DllRegEnumValues"), 1);
  // Each value name is followed by "|" and the list is closed by one more, so an empty list is
  // "|". Subkey names end in a line feed, and that list closes with an empty line and "||".
  EXPECT_EQ(Received(), "a|b||");
  EXPECT_EQ(Reg("DllRegEnumKeys"), 1);
  EXPECT_EQ(Received(), "a\nb\n\n||");
  Reg("DllCloseRegKey");

  ASSERT_EQ(Reg("DllOpenRegKey", Key("empty")), 1);
  EXPECT_EQ(Reg("DllRegEnumValues"), 1);
  EXPECT_EQ(Received(), "|");
  EXPECT_EQ(Reg("DllRegEnumKeys"), 1);
  EXPECT_EQ(Received(), "\n||");
}

TEST_F(RegistryTest, WritersGiveOneAlsoWhenTheSystemRefuses) {
  ASSERT_EQ(Reg("DllCreateRegKey", Key("gone")), 1);
  ASSERT_EQ(Reg("DllRemoveRegKey", Key("gone")), 1);  // the open key is deleted
  EXPECT_EQ(Reg("DllCreateRegValueStr", "a", "text"), 1);
  EXPECT_EQ(RegNumber("DllCreateRegValueVar", "b", IntToVar(3)), 1);
  EXPECT_EQ(Reg("DllCreateRegValueBin", "c", "4"), 1);
  EXPECT_EQ(Reg("DllRemoveRegValue", "a"), 1);
  EXPECT_FALSE(KeyExists(Key("gone"))) << "nothing brought the key back";
  EXPECT_EQ(Reg("DllGetRegValueStr", "a"), -1) << "a read does report the refusal";
  EXPECT_EQ(Received(), "untouched");
  // Every step of a listing fails now and goes on to the next index: the
  // listing ends at its limit, with empty names only.
  EXPECT_EQ(Reg("DllRegEnumValues"), 2);
  // The list may hold 511 characters with its closing "|", so 510 empty names of one separator
  // each are the most that leave room for it. A result of 2 means that the list was cut and has no
  // closing.
  EXPECT_EQ(Received(), std::string(510, '|'));
  EXPECT_EQ(Reg("DllRegEnumKeys"), 2);
  EXPECT_EQ(Received(), std::string(4093, '\n'));
  EXPECT_EQ(Reg("DllCloseRegKey"), 1);
}

TEST_F(RegistryTest, AValueTooLargeToReadDoesNotEndTheValueList) {
  // The enumeration's data buffer holds 256 bytes: the large value's step
  // is answered with a failure (here without a name), and the list goes on
  // past it.
  ASSERT_EQ(MakeKey(Key("mixed")), ERROR_SUCCESS);
  WriteRaw(Key("mixed"), "first", REG_SZ, std::string("1", 2));
  WriteRaw(Key("mixed"), "large", REG_BINARY, std::string(600, 'x'));
  WriteRaw(Key("mixed"), "last", REG_SZ, std::string("3", 2));
  ASSERT_EQ(Reg("DllOpenRegKey", Key("mixed")), 1);
  EXPECT_EQ(Reg("DllRegEnumValues"), 1);
  std::string list = Received();
  // Only the two ends are compared, because what the large value's step adds between them is left
  // open.
  EXPECT_EQ(list.substr(0, 6), "first|") << list;
  EXPECT_EQ(list.substr(list.size() - 7), "|last||") << list;
}

// Lists near their limits: `count` names of `nameLength` characters, the
// last of `lastLength`, with the result and the delivered text's length.
struct ListLimitCase {
  // Becomes the last part of the test's name, so it may hold only letters and digits.
  const char* what;
  bool subkeys;
  // Includes the last name. Names start with the letters from 'a' on, so at most 26 are possible.
  int count;
  int nameLength;
  // Set apart from nameLength so that a case can shift the total by single characters, to land
  // exactly on a limit or one past it.
  int lastLength;
  // 1 for a complete list, 2 for one that was cut.
  int32_t result;
  size_t length;
  const char* ending;
};

class RegistryListLimitTest : public RegistryTest,
                              public ::testing::WithParamInterface<ListLimitCase> {};

TEST_P(RegistryListLimitTest, ListStopsAtItsLimit) {
  const ListLimitCase& c = GetParam();
  for (int i = 0; i < c.count; ++i) {
    int length = i + 1 == c.count ? c.lastLength : c.nameLength;
    // The first letter keeps the names distinct; the rest is filled with 'n' up to the wanted
    // length, which must be at least 1.
    std::string name = std::string(1, static_cast<char>('a' + i)) + std::string(length - 1, 'n');
    if (c.subkeys) {
      ASSERT_EQ(MakeKey(Key("limit\\" + name)), ERROR_SUCCESS);
    } else {
      ASSERT_EQ(MakeKey(Key("limit")), ERROR_SUCCESS);
      WriteRaw(Key("limit"), name, REG_SZ, std::string(1, '\0'));
    }
  }
  ASSERT_EQ(Reg("DllOpenRegKey", Key("limit")), 1);
  EXPECT_EQ(Reg(c.subkeys ? "DllRegEnumKeys" : "DllRegEnumValues"), c.result);
  std::string list = Received();
  EXPECT_EQ(list.size(), c.length);
  EXPECT_EQ(list.substr(list.size() - std::string(c.ending).size()), c.ending);
}

// Value lists end at 511 characters and subkey lists at 4095. Windows allows key names of up to
// 255 characters, so it takes some twenty names of 200 to reach the larger limit. In
// "SubkeysCutBeforeTheEnd" the names take 20 * 201 + 73 = 4093, and the closing three would make
// 4096.
INSTANTIATE_TEST_SUITE_P(
    Limits, RegistryListLimitTest,
    ::testing::Values(
        // 5 * (101 + 1) + 1 = 511: the whole list just fits.
        ListLimitCase{"ValuesFillTheList", false, 5, 101, 101, 1, 511, "n||"},
        // The fifth name and its "|" would leave no room for the closing.
        ListLimitCase{"ValuesCut", false, 5, 102, 102, 2, 4 * 103, "n|"},
        // 20 * 201 + 72 + "\n" + "||" = 4095: whole.
        ListLimitCase{"SubkeysFillTheList", true, 21, 200, 71, 1, 4095, "n\n\n||"},
        // The names fit, but their empty last line and "||" do not.
        ListLimitCase{"SubkeysCutBeforeTheEnd", true, 21, 200, 72, 2, 4093, "n\n"},
        // Names that pass 4095 characters: cut after the last that fits.
        ListLimitCase{"SubkeysCut", true, 22, 200, 200, 2, 20 * 201, "n\n"}),
    [](const ::testing::TestParamInfo<ListLimitCase>& info) { return info.param.what; });

}  // namespace
