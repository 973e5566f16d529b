// The one reader of the plug-in's XML-like files (the local high-score file
// and the configuration file), over irrXML: step through the nodes, read
// element names, attribute values by name and text nodes. Elements that are
// never closed are accepted; a tag that the end of the file cuts off is no
// element, and damaged markup hides no line behind it (damaged_markup.h).
// The five predefined entities are decoded.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace irr {
namespace io {
class IXMLBase;
template <class char_type, class super_class>
class IIrrXMLReader;
}  // namespace io
}  // namespace irr

namespace pinwork {

class XmlReader {
 public:
  explicit XmlReader(const std::string& path);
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
std::string EscapeXml(std::string_view text);
void AppendEscapedXml(std::string& out, std::string_view text);

}  // namespace pinwork
