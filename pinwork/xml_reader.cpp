#include "xml_reader.h"

#include <irrXML.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "damaged_markup.h"
#include "whole_file.h"

namespace pinwork {
namespace {

// How irrXML lays a text that opens with a UTF-16 or UTF-32 byte order mark
// over its bytes: code units behind the mark, each read as its lowest byte.
struct WideText {
  size_t mark;
  size_t width;
  bool bigEndian;
  size_t UnitStart(size_t unit) const { return mark + unit * width; }
  size_t CharacterByte(size_t unit) const { return UnitStart(unit) + (bigEndian ? width - 1 : 0); }
};

// The file's bytes as irrXML reads them. irrXML takes a zero byte for the end
// of the text, so a stray one would hide every line behind it: zero bytes
// become blanks, except in a text that irrXML reads as UTF-16 or UTF-32,
// where they are part of the characters. Damaged markup is blanked, so that
// it hides no line behind it.
class FileBytes : public irr::io::IFileReadCallBack {
 public:
  explicit FileBytes(const std::string& path)
      : complete_(common::ReadWholeFile(path, &bytes_)) {
    if (!complete_) return;
    if (const std::optional<WideText> wide = Wide()) {
      BlankDamagedUnits(*wide);
      return;
    }
    std::replace(bytes_.begin(), bytes_.end(), '\0', ' ');
    BlankDamagedMarkup(bytes_);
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
  // The marks in the order irrXML tests them.
  std::optional<WideText> Wide() const {
    if (StartsWith("\0\0\xfe\xff", 4)) return WideText{4, 4, true};
    if (StartsWith("\xff\xfe\0\0", 4)) return WideText{4, 4, false};
    if (StartsWith("\xfe\xff", 2)) return WideText{2, 2, true};
    if (StartsWith("\xff\xfe", 2)) return WideText{2, 2, false};
    return std::nullopt;
  }
  // The characters as irrXML reads them (a unit that the file cuts short is
  // padded with zeros) up to the first zero; a damaged node's units become
  // blanks.
  void BlankDamagedUnits(const WideText& wide) {
    std::string text;
    for (size_t unit = 0;; ++unit) {
      const size_t at = wide.CharacterByte(unit);
      if (at >= bytes_.size() || bytes_[at] == '\0') break;
      text += bytes_[at];
    }
    const std::string read = text;
    BlankDamagedMarkup(text);
    for (size_t unit = 0; unit < text.size(); ++unit) {
      if (text[unit] == read[unit]) continue;
      const size_t first = wide.UnitStart(unit);
      const size_t last = std::min(first + wide.width, bytes_.size());  // a unit cut short
      std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(first),
                bytes_.begin() + static_cast<std::ptrdiff_t>(last), '\0');
      bytes_[wide.CharacterByte(unit)] = ' ';
    }
  }

  std::string bytes_;
  size_t position_ = 0;
  bool complete_ = false;
};

}  // namespace

XmlReader::XmlReader(const std::string& path) {
  FileBytes file(path);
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

void AppendEscapedXml(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
}

std::string EscapeXml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  AppendEscapedXml(escaped, text);
  return escaped;
}

}  // namespace pinwork
