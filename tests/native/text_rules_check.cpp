// The small text rules the readers share: leading numbers, the language
// tag, the tokens of the material settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language_tag.h"
#include "leading_number.h"
#include "material_settings_file.h"

namespace {

using namespace pinwork;

// Leading blanks and one sign are accepted, then digits are read up to the first other character.
// Text without a digit directly behind the sign gives 0, so "- 5" is 0. A number beyond the
// int32_t range is clamped: 2147483648 becomes INT32_MAX.
TEST(TextRules, LeadingNumber) {
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {{"42", 42},        {" \t-17;", -17},   {"+8x", 8},
                        {"12abc", 12},     {"abc", 0},         {"", 0},
                        {"-", 0},          {"- 5", 0},         {"2147483647", INT32_MAX},
                        {"2147483648", INT32_MAX},             {"-2147483648", INT32_MIN},
                        {"-99999999999999999999", INT32_MIN}};
  for (const Case& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(TextRules, LanguageTag) {
  struct Case {
    const char* language;
    const char* country;
    const char* tag;
  };
  // The language is cut to two characters, so "fil" gives "fi". With fewer than two, the country
  // is dropped but the hyphen stays: "x" and "DE" give "x-".
  const Case cases[] = {{"en", "US", "en-US"}, {"de", "DE", "de-DE"}, {"fil", "PH", "fi-PH"},
                        {"en", "", "en-"},     {"", "DE", "-"},       {"x", "DE", "x-"},
                        {"en", "D", "en-D"}};
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageTag(c.language, c.country), c.tag) << c.language << "/" << c.country;
  }
}

TEST(TextRules, MaterialTokens) {
  std::vector<std::string> seen;
  MaterialFileEvents events;
  // The name is empty for "[c", which has no closing bracket; it is recorded as "[?".
  events.section = [&](std::optional<std::string_view> name) {
    seen.push_back(name ? "[" + std::string(*name) + "]" : "[?");
  };
  events.value = [&](int key, int32_t value) {
    seen.push_back(std::string(kMaterialKeys[key]) + " " + std::to_string(value));
  };
  ReadMaterialSettings(
      // One token, one value: the number behind its first "=".
      "[wood]x\r\n\tambient_blue=-4;\npower=7;x_power=8 diffuse_red diffuse_red=+3 "
      "[a]b] [c ambient_redambient_green=5",
      events);
  // "power=7;x_power=8" has no blank in it, so it is one token and reports only the 7. A key
  // without "=" reports nothing, and two keys run together both get the 5.
  EXPECT_EQ(seen, (std::vector<std::string>{"[wood]", "ambient_blue -4", "power 7",
                                            "diffuse_red 3", "[a]", "[?", "ambient_red 5",
                                            "ambient_green 5"}));
}

}  // namespace
