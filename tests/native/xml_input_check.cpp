// Damaged files for the XML reader of prefs\config.dat and the local
// high-score file: every cut of a well-formed file, and text that ends
// inside a tag, an end tag, a definition or a comment. The reader must stop
// at the end of the text (the address sanitizer catches a read past it,
// natively) and report only the elements that stand complete.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "xml_reader.h"

namespace {

using namespace pinwork;

class XmlInputCheck : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(path_); }

  // The names of the elements reported for `text`, touching every value.
  std::vector<std::string> Elements(const std::string& text) {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return {};
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    std::vector<std::string> names;
    XmlReader reader(path_);
    while (reader.Read()) {
      std::string name = reader.Name();
      for (const char* attribute : {"soundvol", "player1", "pn", "st_p"}) {
        reader.Attribute(attribute);
      }
      if (reader.IsElement()) names.push_back(name);
    }
    return names;
  }

  std::string path_ =
      (std::filesystem::temp_directory_path() / "pinwork_xml_input_check.xml").string();
};

// Every cut of a well-formed file gives exactly the elements whose ">" it holds.
TEST_F(XmlInputCheck, EveryCutOfAFileReportsItsCompleteElements) {
  const std::string files[] = {
      "<config soundvol=\"50\" musicvol=\"-1\" fullscreen=\"1\" widthscreen=\"0\">\r\n"
      "<name player1=\"A&amp;B\" player2=\"&quot;Ben&quot;\">",
      "<?xml version=\"1.0\"?>\r\n<!-- saved by the game -->\r\n"
      "<data pn=\"Ann\" sc=\"212\" sts=\"6\" sps=\"2\" st_p=\"50\">\r\n"
      "<data pn=\"Ben\" sc=\"180\" sts=\"4\" sps=\"3\" st_p=\"40\"/>\r\n</data>\r\n"};
  for (const std::string& file : files) {
    for (size_t cut = 0; cut <= file.size(); ++cut) {
      std::string text = file.substr(0, cut);
      SCOPED_TRACE(text);
      std::vector<std::string> expected;
      // An element's opening tag ends at the first ">" behind a "<" that is
      // no end tag, definition or comment.
      for (size_t open = text.find('<'); open != std::string::npos;
           open = text.find('<', open + 1)) {
        char kind = open + 1 < text.size() ? text[open + 1] : '\0';
        if (kind == '/' || kind == '?' || kind == '!') continue;
        size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        size_t name = open + 1;
        size_t nameEnd = text.find_first_of(" \t\r\n/>", name);
        expected.push_back(text.substr(name, nameEnd - name));
      }
      ASSERT_EQ(Elements(text), expected);
    }
  }
}

TEST_F(XmlInputCheck, TextEndingInsideAnyNodeIsReadSafely) {
  const char* texts[] = {"<",       "<!",     "<!>",       "<!->",      "<!-- <<", "<!-- a --",
                         "<![CDATA[", "<![CDATA[x]]", "</",     "</name", "<?",        "<?xml",
                         "<a",      "<a ",    "<a b",      "<a b=",     "<a b=\"", "<a b=\"c",
                         "<a b=\"c\"", "<a/",  "<a b='c'/", "<a\tb\r\n=\n'c'"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(Elements(text).empty());
  }
  EXPECT_EQ(Elements("<!><a b=\"1\">"), std::vector<std::string>{"a"})
      << "a comment too short for its dashes ends at its \">\"";
}

}  // namespace
