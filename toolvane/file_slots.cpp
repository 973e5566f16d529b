#include "file_slots.h"

#include <cstring>
#include <string>
#include <vector>

#include "result_strings.h"
#include "script_arguments.h"
#include "typed_values.h"

namespace toolvane {
namespace {

using engine::IntToVar;
using engine::var;
using engine::VarToInt;

// Open-mode codes of DllFOpen.
enum OpenMode : int32_t {
  kModeFree = 0,
  kModeWrite = 1,       // "w"
  kModeWriteRead = 2,   // "w+"
  kModeAppend = 3,      // "a"
  kModeAppendRead = 4,  // "a+"
  kModeRead = 5,        // "r"
  kModeReadWrite = 6,   // "r+"
};

const char* const kModeStrings[] = {"", "w", "w+", "a", "a+", "r", "r+"};

// The last transfer on a stream. The standard library requires a
// repositioning between a write and a following read (and back again);
// without one the second transfer may silently do nothing.
enum class Transfer { kNone, kRead, kWrite };

struct FileSlot {
  std::FILE* stream;
  int32_t openMode;
  Transfer last;
};

// Zero at load; streams left open stay open until the process ends.
FileSlot slots[kFileSlots];

FileSlot* SlotOf(var handle) {
  int32_t index = VarToInt(handle);
  if (index < 0 || index >= kFileSlots) return nullptr;
  FileSlot& slot = slots[index];
  return slot.stream == nullptr ? nullptr : &slot;
}

// Modes 1 ("w") and 3 ("a") can neither read nor seek; mode 5 ("r") cannot write.
bool ReadsRefused(const FileSlot& slot) {
  return slot.openMode == kModeWrite || slot.openMode == kModeAppend;
}
bool WritesRefused(const FileSlot& slot) { return slot.openMode == kModeRead; }

void TurnTo(FileSlot& slot, Transfer next) {
  if (slot.last != Transfer::kNone && slot.last != next) {
    std::fseek(slot.stream, 0, SEEK_CUR);
  }
  slot.last = next;
}

// The one write of every value and text: -1 when the bytes did not reach
// the stream whole, as a buffer that could not be written out (a full disk)
// makes the write that finds it out fail.
var WriteBytes(var handle, const void* bytes, size_t size) {
  FileSlot* slot = SlotOf(handle);
  if (slot == nullptr) return kNoHandle;
  if (WritesRefused(*slot)) return kRefused;
  TurnTo(*slot, Transfer::kWrite);
  return std::fwrite(bytes, 1, size, slot->stream) == size ? kDone : kNoHandle;
}

var WriteEncoded(var handle, const EncodedValue& value) {
  return WriteBytes(handle, value.bytes, value.size);
}

// The slot to read from, or null with the script's result in *refusal.
FileSlot* ReadableSlot(var handle, var* refusal) {
  FileSlot* slot = SlotOf(handle);
  if (slot == nullptr) {
    *refusal = kNoHandle;
  } else if (ReadsRefused(*slot)) {
    *refusal = kRefused;
    slot = nullptr;
  }
  return slot;
}

// One buffered read of a T's bytes over a zero value; where fewer bytes
// remain, they fill the value's low-order bytes.
template <typename T>
T ReadOver(FileSlot& slot) {
  T value{};
  TurnTo(slot, Transfer::kRead);
  std::fread(&value, 1, sizeof value, slot.stream);
  return value;
}

bool AtEnd(const FileSlot& slot) { return std::feof(slot.stream) != 0; }

// The stream's length in bytes (-1 when it cannot tell); the position is
// left where it was.
long StreamLength(std::FILE* stream) {
  long position = std::ftell(stream);
  if (position < 0 || std::fseek(stream, 0, SEEK_END) != 0) return -1;
  long length = std::ftell(stream);
  std::fseek(stream, position, SEEK_SET);
  return length;
}

}  // namespace

var FileOpen(const char* name, var mode, var kind) {
  int index = 0;
  while (index < kFileSlots && slots[index].openMode != kModeFree) ++index;
  if (index == kFileSlots) return kRefused;

  int32_t code = VarToInt(mode);
  if (code < kModeWrite || code > kModeReadWrite) code = kModeWrite;  // opened "w"
  char modeString[4] = {};
  std::strcpy(modeString, kModeStrings[code]);
  switch (VarToInt(kind)) {
    case 1: std::strcat(modeString, "b"); break;
    case 2: std::strcat(modeString, "t"); break;
    default: break;  // the library's default translation
  }
  std::FILE* stream = std::fopen(name, modeString);
  if (stream == nullptr) return kNoHandle;
  slots[index] = FileSlot{stream, code, Transfer::kNone};
  return IntToVar(index);
}

var FileClose(var handle) {
  FileSlot* slot = SlotOf(handle);
  if (slot == nullptr) return kNoHandle;
  // The slot is free either way; the result tells whether everything
  // written reached the file. The flush is asked for itself: Wine's fclose
  // does not report a failed one.
  bool complete = std::fflush(slot->stream) == 0 && !std::ferror(slot->stream);
  complete = std::fclose(slot->stream) == 0 && complete;
  *slot = FileSlot{nullptr, kModeFree, Transfer::kNone};
  return complete ? kDone : kNoHandle;
}

var FileEnd(var handle) {
  FileSlot* slot = SlotOf(handle);
  if (slot == nullptr) return kNoHandle;
  return AtEnd(*slot) ? kDone : kNothing;
}

var FileSeek(var handle, var offset, int origin) {
  FileSlot* slot = SlotOf(handle);
  if (slot == nullptr) return kNoHandle;
  if (ReadsRefused(*slot)) return kRefused;
  std::fseek(slot->stream, VarToInt(offset), origin);
  slot->last = Transfer::kNone;
  return kDone;
}

var FileCursor(var handle) {
  FileSlot* slot = SlotOf(handle);
  if (slot == nullptr) return kNoHandle;
  return IntToVar(static_cast<int32_t>(std::ftell(slot->stream)));
}

var LengthFromHandle(var handle) {
  FileSlot* slot = SlotOf(handle);
  if (slot == nullptr) return kNoHandle;
  long length = StreamLength(slot->stream);
  slot->last = Transfer::kNone;
  return IntToVar(static_cast<int32_t>(length));
}

var LengthFromFile(const char* name) {
  std::FILE* stream = std::fopen(name, "r");
  if (stream == nullptr) return kNoHandle;
  long length = StreamLength(stream);
  std::fclose(stream);
  if (length < 0) return kRefused;
  return IntToVar(static_cast<int32_t>(length));
}

var WriteLong(var handle, var value) { return WriteEncoded(handle, EncodeLong(value)); }
var WriteFloat(var handle, var value) { return WriteEncoded(handle, EncodeFloat(value)); }
var WriteDouble(var handle, var value) { return WriteEncoded(handle, EncodeDouble(value)); }
var WriteShort(var handle, var value) { return WriteEncoded(handle, EncodeShort(value)); }
var WriteBool(var handle, var value) { return WriteEncoded(handle, EncodeBool(value)); }

var WriteInt(var handle, var value) {
  var result = WriteEncoded(handle, EncodeInt(value));
  return result == kDone ? IntToVar(VarToInt(value)) : result;
}

var WriteText(var handle, const char* text) {
  return WriteBytes(handle, text, std::strlen(text));
}

var ReadLong(var handle) {
  var refusal;
  FileSlot* slot = ReadableSlot(handle, &refusal);
  if (slot == nullptr) return refusal;
  int32_t value = ReadOver<int32_t>(*slot);
  return AtEnd(*slot) ? kEndOfFile : var::FromBits(value);  // the bytes as they stand
}

var ReadInt(var handle) {
  var refusal;
  FileSlot* slot = ReadableSlot(handle, &refusal);
  if (slot == nullptr) return refusal;
  int32_t value = ReadOver<int32_t>(*slot);
  return AtEnd(*slot) ? kEndOfFile : IntToVar(value);
}

var ReadFloat(var handle) {
  var refusal;
  FileSlot* slot = ReadableSlot(handle, &refusal);
  if (slot == nullptr) return refusal;
  return engine::FloatToVar(static_cast<double>(ReadOver<float>(*slot)));
}

var ReadDouble(var handle) {
  var refusal;
  FileSlot* slot = ReadableSlot(handle, &refusal);
  if (slot == nullptr) return refusal;
  return engine::FloatToVar(ReadOver<double>(*slot));
}

var ReadShort(var handle) {
  FileSlot* slot = SlotOf(handle);
  if (slot == nullptr) return kNoHandle;
  if (ReadsRefused(*slot)) return IntToVar(0);  // a write-only stream gives nothing
  int16_t value = ReadOver<int16_t>(*slot);
  return AtEnd(*slot) ? kEndOfFile : IntToVar(value);
}

var ReadBool(var handle) {
  var refusal;
  FileSlot* slot = ReadableSlot(handle, &refusal);
  if (slot == nullptr) return refusal;
  uint8_t value = ReadOver<uint8_t>(*slot);
  if (AtEnd(*slot)) return kEndOfFile;
  return value == 1 ? kDone : kNothing;
}

var ReadText(var handle, var count, engine::ScriptString* target) {
  var refusal;
  FileSlot* slot = ReadableSlot(handle, &refusal);
  if (slot == nullptr) return refusal;
  const size_t wanted = VarToInt(count) > 0 ? static_cast<size_t>(VarToInt(count)) : 0;
  // Read straight into a target that holds them all; otherwise the usual
  // short texts go through the stack, never a heap block.
  const bool direct = target != nullptr && target->chars != nullptr && target->length > 0 &&
                      wanted < static_cast<size_t>(target->length);
  char small[1024];
  std::vector<char> large;
  char* bytes = direct ? target->chars : small;
  if (!direct && wanted >= sizeof small) {
    large.resize(wanted + 1);
    bytes = large.data();
  }
  size_t got = 0;
  if (wanted > 0) {
    TurnTo(*slot, Transfer::kRead);
    got = std::fread(bytes, 1, wanted, slot->stream);
  }
  bytes[strnlen(bytes, got)] = '\0';
  if (direct) return kDone;
  if (target == nullptr) {
    SetReceiveStr1(bytes);
  } else {
    engine::CopyToString(target, bytes);
  }
  return kDone;
}

}  // namespace toolvane
