// Damaged files for the XML reader of prefs\config.dat and the local
// high-score file: every cut of a well-formed file (also in UTF-16 and
// UTF-32), text that ends inside a tag, an end tag, a definition or a
// comment, markup whose end marker overlaps its start, and byte order marks
// with too few bytes behind them. The reader must stay inside its text (the
// address sanitizer catches a step past it, natively) and report only the
// elements that stand complete.
#include <gtest/gtest.h>
#include <irrXML.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "xml_reader.h"

namespace {

using namespace pinwork;

class XmlInputCheck : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(path_); }

  // `text` as the file's bytes; false when the file cannot be made.
  bool WriteText(const std::string& text) {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    if (file == nullptr) return false;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    return true;
  }

  // The names of the elements reported for `text`, touching every value.
  std::vector<std::string> Elements(const std::string& text) {
    const bool written = WriteText(text);
    EXPECT_TRUE(written);
    if (!written) return {};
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

// The bytes of a file in a heap block of exactly their size, handed to
// irrXML as a file.
class ExactFile : public irr::io::IFileReadCallBack {
 public:
  explicit ExactFile(const std::string& bytes)
      : size_(bytes.size()), bytes_(new char[bytes.size()]) {
    std::memcpy(bytes_.get(), bytes.data(), size_);
  }
  int read(void* buffer, int sizeToRead) override {
    const size_t n = std::min(size_ - position_, static_cast<size_t>(sizeToRead));
    std::memcpy(buffer, bytes_.get() + position_, n);
    position_ += n;
    return static_cast<int>(n);
  }
  long getSize() const override { return static_cast<long>(size_); }

 private:
  size_t size_;
  size_t position_ = 0;
  std::unique_ptr<char[]> bytes_;
};

// irrXML alone on `bytes`: every node, its name or text and its attributes.
size_t NodesOfIrrXml(const std::string& bytes) {
  ExactFile file(bytes);
  std::unique_ptr<irr::io::IrrXMLReader> reader(irr::io::createIrrXMLReader(&file, false));
  size_t nodes = 0;
  size_t characters = 0;
  while (reader->read()) {
    ++nodes;
    const char* data = reader->getNodeData();
    if (data != nullptr) characters += std::strlen(data);
    for (int i = 0; i < static_cast<int>(reader->getAttributeCount()); ++i) {
      characters += std::strlen(reader->getAttributeName(i));
      characters += std::strlen(reader->getAttributeValue(i));
    }
  }
  EXPECT_LE(characters, bytes.size() * 2) << "no node holds more than its text";
  return nodes;
}

std::string Widened(const std::string& text, size_t width, bool bigEndian) {
  std::string wide;
  for (char c : text) {
    std::string unit(width, '\0');
    unit[bigEndian ? width - 1 : 0] = c;
    wide += unit;
  }
  return wide;
}

struct Encoding {
  const char* name;
  std::string mark;
  size_t width;
  bool bigEndian;
};

const Encoding kWideEncodings[] = {{"UTF-16LE", "\xff\xfe", 2, false},
                                   {"UTF-16BE", "\xfe\xff", 2, true},
                                   {"UTF-32LE", std::string("\xff\xfe\0\0", 4), 4, false},
                                   {"UTF-32BE", std::string("\0\0\xfe\xff", 4), 4, true}};

// The elements that stand complete in `text`: an element's opening tag ends
// at the first ">" behind a "<" that is no end tag, definition or comment.
std::vector<std::string> CompleteElements(const std::string& text) {
  std::vector<std::string> expected;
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
  return expected;
}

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
      ASSERT_EQ(Elements(text), CompleteElements(text));
    }
  }
}

// The same in UTF-16 and UTF-32, cut at every byte: a last code unit that
// is cut short is padded with zero bytes, and a mark alone is an empty file.
TEST_F(XmlInputCheck, EveryCutOfAWideFileReportsItsCompleteElements) {
  const std::string file =
      "<config soundvol=\"5\">\r\n<name player1=\"A&amp;B\">";
  for (const Encoding& encoding : kWideEncodings) {
    const std::string wide = encoding.mark + Widened(file, encoding.width, encoding.bigEndian);
    for (size_t cut = 0; cut <= wide.size(); ++cut) {
      SCOPED_TRACE(std::string(encoding.name) + " cut at " + std::to_string(cut));
      const std::string bytes = wide.substr(0, cut);
      NodesOfIrrXml(bytes);
      // A unit cut short keeps its character when the bytes that it has
      // hold it (little endian), and is a zero, the end, otherwise.
      const size_t mark = encoding.mark.size();
      const size_t whole = cut <= mark ? 0 : (cut - mark) / encoding.width;
      const bool partial = cut > mark && (cut - mark) % encoding.width != 0;
      const size_t characters = whole + (partial && !encoding.bigEndian ? 1 : 0);
      const std::vector<std::string> expected =
          cut < mark ? std::vector<std::string>{} : CompleteElements(file.substr(0, characters));
      ASSERT_EQ(Elements(bytes), expected);
    }
  }
}

// Byte order marks with nothing, or less than a code unit, behind them.
TEST_F(XmlInputCheck, ByteOrderMarksWithTooFewBytesBehindThemAreSafe) {
  std::vector<std::string> files = {"\xef\xbb\xbf", "\xef\xbb", "\xff", "\xfe"};
  for (const Encoding& encoding : kWideEncodings) {
    for (size_t extra = 0; extra < 2 * encoding.width; ++extra) {
      files.push_back(encoding.mark + std::string("<a>xyzw", extra));
    }
  }
  for (const std::string& bytes : files) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    NodesOfIrrXml(bytes);
    Elements(bytes);
  }
  for (const Encoding& encoding : kWideEncodings) {
    EXPECT_EQ(NodesOfIrrXml(encoding.mark), 0u) << encoding.name << ": a mark alone is empty";
  }
}

// Markup whose end marker can overlap its start, at every length up to the
// markers' size: a CDATA section, a comment, a definition, an empty element
// and an end tag. A section too short to close holds nothing, and a line
// behind it still counts.
TEST_F(XmlInputCheck, MarkupWhoseEndOverlapsItsStartIsReadSafely) {
  struct Kind {
    std::string start, end;
  };
  const Kind kinds[] = {{"<![CDATA[", "]]>"}, {"<!--", "-->"}, {"<?", "?>"},
                        {"<a", "/>"},         {"</", ">"},     {"<!", ">"}};
  for (const Kind& kind : kinds) {
    for (size_t from = 0; from <= kind.start.size(); ++from) {
      for (size_t to = 0; to <= kind.end.size(); ++to) {
        const std::string markup = kind.start.substr(0, from) + kind.end.substr(to);
        // And with the start's letters replaced: irrXML tells a CDATA
        // section by "<![" alone.
        const std::string filled =
            kind.start.substr(0, std::min<size_t>(from, 3)) +
            std::string(from > 3 ? from - 3 : 0, 'x') + kind.end.substr(to);
        for (const std::string& text : {markup, filled, "x" + markup, markup + "]]>"}) {
          SCOPED_TRACE(text);
          NodesOfIrrXml(text);
          const std::vector<std::string> names = Elements(text + "\r\n<next b=\"1\">");
          ASSERT_FALSE(names.empty());
          EXPECT_EQ(names.back(), "next") << "the line behind is read";
        }
      }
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

// Lines of markup characters at random, each followed by a line of its own:
// whatever a line holds, the line behind it is read, with its attribute.
TEST_F(XmlInputCheck, NoLineHidesTheLineBehindIt) {
  const char alphabet[] = "<<<>>!![]]--?/\"\"''== \ta\rCD";
  std::mt19937 generator(2026);
  std::string text;
  std::vector<std::string> expected;
  for (int round = 0; round < 3000; ++round) {
    const size_t length = generator() % 14;
    for (size_t i = 0; i < length; ++i) text += alphabet[generator() % (sizeof alphabet - 1)];
    expected.push_back(std::to_string(round));
    text += "\r\n<next b=\"" + expected.back() + "\">\r\n";
  }
  ASSERT_TRUE(WriteText(text));
  XmlReader reader(path_);
  std::vector<std::string> found;
  while (reader.Read()) {
    if (reader.IsElement() && reader.Name() == "next") found.push_back(reader.Attribute("b"));
  }
  EXPECT_EQ(found, expected);
}

}  // namespace
