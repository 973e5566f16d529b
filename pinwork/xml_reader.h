// The one reader of the plug-in's XML-like files (the local high-score file
// and the configuration file), over irrXML: step through the nodes, read
// element names, attribute values by name and text nodes. Elements that are
// never closed are accepted; a tag that the end of the file cuts off is no
// element. The five predefined entities are decoded.
#pragma once

#include <memory>
#include <string>

namespace irr {
namespace io {
class IXMLBase;
template <class char_type, class super_class>
class IIrrXMLReader;
}  // namespace io
}  // namespace irr

namespace pinwork {

// How a file lays its elements over its lines.
enum class XmlLines {
  kFree,             // an element may span lines
  kOneElementALine,  // a tag left open at a line's end was cut off there
};

class XmlReader {
 public:
  // With kOneElementALine a tag still open at the end of its line (a write
  // that failed part-way) is skipped, so that it cannot swallow the lines
  // behind it.
  explicit XmlReader(const std::string& path, XmlLines lines = XmlLines::kFree);
  ~XmlReader();
  XmlReader(const XmlReader&) = delete;
  XmlReader& operator=(const XmlReader&) = delete;

  // False when the file is missing or could not be read to its end.
  bool IsOpen() const { return reader_ != nullptr; }
  // Moves to the next node; false at the end of the file.
  bool Read();
  bool IsElement() const;  // an element's opening (or empty) tag
  bool IsText() const;
  // The element's name, or a text node's text.
  std::string Name() const;
  // The attribute's decoded value, "" when the element has none.
  std::string Attribute(const char* name) const;

 private:
  irr::io::IIrrXMLReader<char, irr::io::IXMLBase>* reader_ = nullptr;
};

// Text with the five predefined XML entities written for & < > " '.
std::string EscapeXml(const std::string& text);

}  // namespace pinwork
