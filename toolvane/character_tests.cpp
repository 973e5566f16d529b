// Tests on the first character of a text, by the rules of the current ANSI
// code page. An empty text tests its terminator, which is no letter.
#include <windows.h>

#include "desktop.h"

namespace toolvane {

engine::var IsFirstCharLower(const char* text) { return IsCharLowerA(text[0]) ? kDone : kNothing; }
engine::var IsFirstCharUpper(const char* text) { return IsCharUpperA(text[0]) ? kDone : kNothing; }
engine::var IsFirstCharAlpha(const char* text) { return IsCharAlphaA(text[0]) ? kDone : kNothing; }
engine::var IsFirstCharAlphaNum(const char* text) {
  return IsCharAlphaNumericA(text[0]) ? kDone : kNothing;
}

}  // namespace toolvane
