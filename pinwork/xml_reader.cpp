#include "xml_reader.h"

#include <irrXML.h>

namespace pinwork {

XmlReader::XmlReader(const std::string& path)
    : reader_(irr::io::createIrrXMLReader(path.c_str())) {}

XmlReader::~XmlReader() { delete reader_; }

bool XmlReader::Read() { return reader_ != nullptr && reader_->read(); }

bool XmlReader::IsElement() const {
  return reader_ != nullptr && reader_->getNodeType() == irr::io::EXN_ELEMENT;
}

bool XmlReader::IsText() const {
  return reader_ != nullptr && reader_->getNodeType() == irr::io::EXN_TEXT;
}

std::string XmlReader::Name() const {
  if (reader_ == nullptr) return "";
  const char* name = IsText() ? reader_->getNodeData() : reader_->getNodeName();
  return name == nullptr ? "" : name;
}

bool XmlReader::HasAttribute(const char* name) const {
  return reader_ != nullptr && reader_->getAttributeValue(name) != nullptr;
}

std::string XmlReader::Attribute(const char* name) const {
  const char* value = reader_ == nullptr ? nullptr : reader_->getAttributeValue(name);
  return value == nullptr ? "" : value;
}

std::string EscapeXml(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace pinwork
