// The Windows version and the system's default language and country.
#include <windows.h>

#include <string>

#include "plugin_fixture.h"

namespace {

using namespace testing_support;

// The buffer starts zeroed, so a query that writes nothing gives an empty text.
std::string LocaleText(LCTYPE what) {
  char text[16] = {};
  GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, what, text, sizeof text);
  return text;
}

class SystemInfoTest : public PluginTest {};

TEST_F(SystemInfoTest, FillsVersionAndLanguage) {
  host->DefineString("windows_ver_str", "old", 32);
  host->DefineString("windows_lang_str", "old", 32);
  EXPECT_EQ(Call("DLLget_winsysinfo"), 1) << "a plain 1";

  OSVERSIONINFOA info{};
  // GetVersionExA fails unless the structure's size is filled in first.
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(&info));
  EXPECT_EQ(host->Text("windows_ver_str"),
            std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion));
  // Two letters, a dash and two letters; substr cuts longer codes.
  std::string expected =
      LocaleText(LOCALE_SISO639LANGNAME).substr(0, 2) + "-" +
      LocaleText(LOCALE_SISO3166CTRYNAME).substr(0, 2);
  EXPECT_EQ(host->Text("windows_lang_str"), expected);
  EXPECT_EQ(expected.size(), 5u);
}

// Two cells leave room for one character and the terminator, three cells for the language code
// without the dash.
TEST_F(SystemInfoTest, ShortStringsKeepWhatFits) {
  host->DefineString("windows_ver_str", "", 2);
  host->DefineString("windows_lang_str", "", 3);
  Call("DLLget_winsysinfo");
  EXPECT_EQ(host->Text("windows_ver_str").size(), 1u);
  EXPECT_EQ(host->Text("windows_lang_str"),
            LocaleText(LOCALE_SISO639LANGNAME).substr(0, 2));
}

// The first call finds neither string, the second just the language one, so the missing version
// string must not stop the language from being written.
TEST_F(SystemInfoTest, MissingStringsAreSkipped) {
  EXPECT_EQ(Call("DLLget_winsysinfo"), 1);
  host->DefineString("windows_lang_str", "", 32);
  Call("DLLget_winsysinfo");
  EXPECT_EQ(host->Text("windows_lang_str").size(), 5u);
}

}  // namespace
