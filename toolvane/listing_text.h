// The text of a file or folder listing: each name followed by "|\n". A name
// counts its length plus 3 against a limit of 4096; the name that would
// pass the limit is refused and ends the listing.
#pragma once

#include <cstring>
#include <string>

namespace toolvane {

class ListingText {
 public:
  static constexpr size_t kLimit = 4096;

  // False, with nothing added, when the name would pass the limit.
  bool Add(const char* name) {
    size_t length = std::strlen(name);
    count_ += length + 3;
    if (count_ > kLimit) return false;
    text_.append(name, length);
    text_ += "|\n";
    return true;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  size_t count_ = 0;
};

}  // namespace toolvane
