#include "xml_reader.h"

#include <irrXML.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "whole_file.h"

namespace pinwork {
namespace {

// The file's bytes as irrXML reads them. irrXML takes a zero byte for the end
// of the text, so a stray one would hide every line behind it: zero bytes
// become blanks, except in a text that irrXML reads as UTF-16 or UTF-32 (it
// opens with their byte order mark), where they are part of the characters.
class FileBytes : public irr::io::IFileReadCallBack {
 public:
  FileBytes(const std::string& path, XmlLines lines)
      : complete_(common::ReadWholeFile(path, &bytes_)) {
    if (complete_ && !WideText()) {
      for (char& c : bytes_) {
        if (c == '\0') c = ' ';
      }
      if (lines == XmlLines::kOneElementALine) BlankTagsLeftOpen();
    }
  }

  // False when the file could not be opened or read to its end.
  bool Complete() const { return complete_; }

  int read(void* buffer, int sizeToRead) override {
    const size_t n = std::min(bytes_.size() - position_, static_cast<size_t>(sizeToRead));
    std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return static_cast<int>(n);
  }
  long getSize() const override { return static_cast<long>(bytes_.size()); }

 private:
  bool StartsWith(const char* mark, size_t length) const {
    return bytes_.size() >= length && bytes_.compare(0, length, mark, length) == 0;
  }
  // Blanks each line's last tag when no ">" follows it on its line.
  void BlankTagsLeftOpen() {
    size_t open = std::string::npos;  // the line's last "<" not yet closed
    for (size_t i = 0; i <= bytes_.size(); ++i) {
      const char c = i < bytes_.size() ? bytes_[i] : '\n';
      if (c == '<') {
        open = i;
      } else if (c == '>') {
        open = std::string::npos;
      } else if (c == '\n') {
        if (open != std::string::npos) {
          std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(open),
                    bytes_.begin() + static_cast<std::ptrdiff_t>(i), ' ');
        }
        open = std::string::npos;
      }
    }
  }
  bool WideText() const {
    return StartsWith("\xff\xfe", 2) || StartsWith("\xfe\xff", 2) ||
           StartsWith("\0\0\xfe\xff", 4);
  }

  std::string bytes_;
  size_t position_ = 0;
  bool complete_ = false;
};

}  // namespace

XmlReader::XmlReader(const std::string& path, XmlLines lines) {
  FileBytes file(path, lines);
  if (file.Complete()) reader_ = irr::io::createIrrXMLReader(&file, false);
}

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
