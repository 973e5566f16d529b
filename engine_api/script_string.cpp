/*
 * Writes into the fixed buffer of a script STRING, cutting what does not fit and doing nothing
 * when there is no buffer or no space for a terminator.
 */
#include "script_string.h"

#include <cstring>

namespace engine {

void CopyToString(ScriptString* target, const char* text) {
  if (target == nullptr || target->chars == nullptr || target->length < 1) return;
  if (text == nullptr) text = "";
  size_t room = static_cast<size_t>(target->length) - 1;
  size_t n = strnlen(text, room);
  // memmove, because the text may lie inside the target's own buffer.
  memmove(target->chars, text, n);
  target->chars[n] = '\0';
}

void AppendToString(ScriptString* target, const char* text) {
  if (target == nullptr || target->chars == nullptr || target->length < 1) return;
  if (text == nullptr) text = "";
  size_t room = static_cast<size_t>(target->length) - 1;
  // With length 8 and "abcde" stored, room is 7 and used is 5, so two more characters fit.
  size_t used = strnlen(target->chars, room);
  if (used >= room) return;
  size_t n = strnlen(text, room - used);
  memmove(target->chars + used, text, n);
  target->chars[used + n] = '\0';
}

const char* StringText(const ScriptString* string) {
  if (string == nullptr || string->chars == nullptr) return "";
  return string->chars;
}

}  // namespace engine
