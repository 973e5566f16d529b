#include <windows.h>

#include "positional_writes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "file_slots.h"
#include "result_strings.h"
#include "safe_replace.h"
#include "script_arguments.h"

namespace toolvane {
namespace {

using engine::var;
using engine::VarToInt;

struct FileCloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

constexpr size_t kCopyChunk = 256 * 1024;

// Copies `count` bytes; false when fewer could be read or written.
bool CopyBytes(std::FILE* from, std::FILE* to, int64_t count, std::vector<char>& chunk) {
  while (count > 0) {
    size_t want = static_cast<size_t>(std::min<int64_t>(count, chunk.size()));
    size_t got = std::fread(chunk.data(), 1, want, from);
    if (got != want || std::fwrite(chunk.data(), 1, got, to) != got) return false;
    count -= static_cast<int64_t>(got);
  }
  return true;
}

bool WriteZeros(std::FILE* to, int64_t count) {
  for (; count > 0; --count) {
    if (std::fputc(0, to) == EOF) return false;
  }
  return true;
}

// The new file is the first `position` bytes (zeros where the old file has
// none), the value, then the old bytes from position + replaced on.
var Rewrite(const char* name, var positionArgument, var replacedArgument,
            const void* value, size_t size) {
  return engine::Guarded(kNoHandle, [&]() -> var {
    const int64_t position = VarToInt(positionArgument);
    const int64_t replaced = VarToInt(replacedArgument);
    if (position < 0 || replaced < 0) return kRefused;

    // Read and write access without creating: a missing, read-only or
    // locked file is refused here, before anything is written. The
    // attribute is asked for itself, since a privileged process may open a
    // read-only file for writing.
    DWORD attributes = GetFileAttributesA(name);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
      return kNoHandle;
    }
    File old(std::fopen(name, "r+b"));
    if (!old) return kNoHandle;
    const int64_t length = StreamLength(old.get());
    if (length == 0) return kEmptyFile;
    if (length < 0) return kNoHandle;

    const int64_t kept = std::min(position, length);
    const int64_t restStart = position + replaced;
    std::vector<char> chunk(kCopyChunk);
    bool replacedWhole = common::ReplaceFileSafely(name, [&](std::FILE* out) {
      bool complete = std::fseek(old.get(), 0, SEEK_SET) == 0 &&
                      CopyBytes(old.get(), out, kept, chunk) &&
                      WriteZeros(out, position - kept) &&
                      (size == 0 || std::fwrite(value, 1, size, out) == size);
      if (complete && restStart < length) {
        complete = std::fseek(old.get(), static_cast<long>(restStart), SEEK_SET) == 0 &&
                   CopyBytes(old.get(), out, length - restStart, chunk);
      }
      old.reset();  // the old file must be closed before it can be replaced
      return complete;
    });
    if (!replacedWhole) return kNoHandle;
    // The new file takes the old one's attributes (hidden, system, ...).
    if (attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributesA(name, attributes);
    return kDone;
  });
}

}  // namespace

var WriteValueAt(const char* file, var position, var replaced, const EncodedValue& value) {
  return Rewrite(file, position, replaced, value.bytes, value.size);
}

var WriteTextAt(const char* file, var position, var replaced, const char* text) {
  return Rewrite(file, position, replaced, text, std::strlen(text));
}

var EraseBytes(const char* file, var position, var count) {
  return Rewrite(file, position, count, nullptr, 0);
}

}  // namespace toolvane
