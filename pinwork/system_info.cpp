/*
 * Asks Windows for the language, the country and the version, and writes both script strings only
 * at the end. The locale is the system's default, not the user's own setting.
 */
#include "system_info.h"

#include <windows.h>

#include <cstdio>

#include "language_tag.h"
#include "script_values.h"

namespace pinwork {
namespace {

// Empty when the system cannot tell.
void ReadLocaleText(LCTYPE what, char (&text)[16]) {
  if (GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, what, text, sizeof text) == 0) text[0] = '\0';
}

}  // namespace

engine::var GetWinSysInfo() {
  engine::ScriptString* version = engine::FindString("windows_ver_str");
  engine::ScriptString* language = engine::FindString("windows_lang_str");

  char languageName[16];
  char countryName[16];
  ReadLocaleText(LOCALE_SISO639LANGNAME, languageName);
  ReadLocaleText(LOCALE_SISO3166CTRYNAME, countryName);
  std::string tag = LanguageTag(languageName, countryName);

  // A failing query leaves the zeroed record: "0.0".
  OSVERSIONINFOA info{};
  // GetVersionExA fails unless the size is set first. From Windows 8.1 on it reports 6.2 to a
  // program whose manifest names no later version.
  info.dwOSVersionInfoSize = sizeof info;
  GetVersionExA(&info);
  char versionText[32];
  std::snprintf(versionText, sizeof versionText, "%d.%d",
                static_cast<int>(info.dwMajorVersion), static_cast<int>(info.dwMinorVersion));

  engine::CopyToString(version, versionText);
  engine::CopyToString(language, tag.c_str());
  return engine::UnscaledResult(1);  // read by the scripts as 1/1024
}

}  // namespace pinwork
