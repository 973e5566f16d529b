/*
 * Delivers text results by copying them into script strings, each looked up by name once. A setter
 * passes its text to one static binder, which keeps the reference for every later call; no binder
 * shares state with another.
 */
#include "result_strings.h"

#include "script_values.h"

namespace toolvane {
namespace {

// A result string and the reference its first lookup returned.
class ResultString {
 public:
  explicit constexpr ResultString(const char* name) : name_(name) {}
  void Set(const char* text) {
    // The flag is separate from the pointer so that a lookup that found nothing also counts as
    // done: a string missing at the first text is not searched for again.
    if (!bound_) {
      bound_ = true;
      string_ = engine::FindString(name_);
    }
    engine::CopyToString(string_, text);  // dropped when there is no string
  }

 private:
  const char* name_;
  bool bound_ = false;
  engine::ScriptString* string_ = nullptr;
};

ResultString receiveStr1("DllReceiveStr1");
ResultString receiveStr2("DllReceiveStr2");
ResultString mp3Title("dll_mp3TITLE");
ResultString mp3Artist("dll_mp3ARTIST");
ResultString mp3Album("dll_mp3ALBUM");
ResultString mp3Year("dll_mp3YEAR");
ResultString mp3Comment("dll_mp3COMMENT");

}  // namespace

void SetReceiveStr1(const char* text) {
  if (text == nullptr) return;
  receiveStr1.Set(text);
}
void SetReceiveStr2(const char* text) { receiveStr2.Set(text); }
void SetMp3Title(const char* text) { mp3Title.Set(text); }
void SetMp3Artist(const char* text) { mp3Artist.Set(text); }
void SetMp3Album(const char* text) { mp3Album.Set(text); }
void SetMp3Year(const char* text) { mp3Year.Set(text); }
void SetMp3Comment(const char* text) { mp3Comment.Set(text); }

}  // namespace toolvane
