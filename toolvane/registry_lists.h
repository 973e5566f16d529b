// The two name lists that the registry enumerations hand to the scripts.
// Their separators and endings are part of the script interface:
//   values:  "a|b||"        (each name and "|", then the closing "|")
//   subkeys: "a\nb\n\n||"   (each name and "\n", an empty line, then "||")
#pragma once

#include <cstddef>
#include <string>

namespace toolvane {

class NameList {
 public:
  // Lists of value names hold at most 511 characters, of subkeys 4095.
  static NameList ForValues() { return NameList("|", "|", false, 511); }
  static NameList ForSubkeys() { return NameList("\n", "||", true, 4095); }

  // Appends one name and its separator. False, with nothing appended, when
  // that would leave no room for the closing: the list is then cut.
  bool Add(const std::string& name);
  // Closes the list after its last name; false, with the closing left off,
  // when the subkey list's empty line leaves no room for it.
  bool Finish();
  const std::string& text() const { return text_; }

 private:
  NameList(const char* separator, const char* closing, bool emptyLastLine,
           size_t limit)
      : separator_(separator), closing_(closing), emptyLastLine_(emptyLastLine),
        limit_(limit) {}

  std::string separator_;
  std::string closing_;
  bool emptyLastLine_;
  size_t limit_;
  std::string text_;
};

}  // namespace toolvane
