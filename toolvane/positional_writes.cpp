#include <windows.h>

#include "positional_writes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "result_strings.h"
#include "safe_replace.h"
#include "script_arguments.h"

namespace toolvane {
namespace {

using engine::var;
using engine::VarToInt;

// Closes the old file when the call ends, or earlier, before it is replaced.
class OldFile {
 public:
  explicit OldFile(const char* name)
      : handle_(CreateFileA(name, GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~OldFile() { Close(); }
  OldFile(const OldFile&) = delete;
  OldFile& operator=(const OldFile&) = delete;

  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Handle() const { return handle_; }
  void Close() {
    if (IsOpen()) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

constexpr size_t kCopyChunk = 1024 * 1024;

int64_t LengthOf(HANDLE file) {
  LARGE_INTEGER size;
  return GetFileSizeEx(file, &size) ? size.QuadPart : -1;
}

bool MoveTo(HANDLE file, int64_t position) {
  LARGE_INTEGER to;
  to.QuadPart = position;
  return SetFilePointerEx(file, to, nullptr, FILE_BEGIN) != 0;
}

// Copies `count` bytes from the old file's position; false when fewer could
// be read or written.
bool CopyBytes(HANDLE from, std::FILE* to, int64_t count, std::vector<char>& chunk) {
  while (count > 0) {
    DWORD want = static_cast<DWORD>(std::min<int64_t>(count, chunk.size()));
    DWORD got = 0;
    if (!ReadFile(from, chunk.data(), want, &got, nullptr) || got != want ||
        std::fwrite(chunk.data(), 1, got, to) != got) {
      return false;
    }
    count -= got;
  }
  return true;
}

bool WriteZeros(std::FILE* to, int64_t count, std::vector<char>& chunk) {
  if (count > 0) std::fill(chunk.begin(), chunk.end(), '\0');
  while (count > 0) {
    size_t part = static_cast<size_t>(std::min<int64_t>(count, chunk.size()));
    if (std::fwrite(chunk.data(), 1, part, to) != part) return false;
    count -= static_cast<int64_t>(part);
  }
  return true;
}

// Value bytes over as many old ones inside the file: written in place and
// flushed, at a cost that does not grow with the file. A failure can only
// have touched the written range, and is reported.
var OverwriteInPlace(HANDLE file, int64_t position, const void* value, size_t size) {
  DWORD written = 0;
  bool done = size == 0 || (MoveTo(file, position) &&
                            WriteFile(file, value, static_cast<DWORD>(size), &written, nullptr) &&
                            written == size && FlushFileBuffers(file));
  return done ? kDone : kNoHandle;
}

// The new file is the first `position` bytes (zeros where the old file has
// none), the value, then the old bytes from position + replaced on. One
// that keeps the old length is the old file with the value written over.
var Rewrite(const char* name, var positionArgument, var replacedArgument,
            const void* value, size_t size) {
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
  OldFile old(name);
  if (!old.IsOpen()) return kNoHandle;
  const int64_t length = LengthOf(old.Handle());
  if (length == 0) return kEmptyFile;
  if (length < 0) return kNoHandle;
  if (replaced == static_cast<int64_t>(size) && position + replaced <= length) {
    return OverwriteInPlace(old.Handle(), position, value, size);
  }

  const int64_t kept = std::min(position, length);
  const int64_t restStart = position + replaced;
  // Kept between calls: a fresh megabyte for every rewrite would cost about
  // as much as copying it. No bigger than the largest file it served.
  static std::vector<char> chunk;
  const size_t wanted = static_cast<size_t>(std::min<int64_t>(kCopyChunk, length));
  if (chunk.size() < wanted) chunk.resize(wanted);
  bool replacedWhole = common::ReplaceFileSafely(name, [&](std::FILE* out) {
    bool complete = MoveTo(old.Handle(), 0) && CopyBytes(old.Handle(), out, kept, chunk) &&
                    WriteZeros(out, position - kept, chunk) &&
                    (size == 0 || std::fwrite(value, 1, size, out) == size);
    if (complete && restStart < length) {
      complete = MoveTo(old.Handle(), restStart) &&
                 CopyBytes(old.Handle(), out, length - restStart, chunk);
    }
    old.Close();  // the old file must be closed before it can be replaced
    return complete;
  });
  if (!replacedWhole) return kNoHandle;
  // The new file takes the old one's attributes (hidden, system, ...);
  // an archive bit alone it has already.
  constexpr DWORD kOwnAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL;
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & ~kOwnAttributes) != 0) {
    SetFileAttributesA(name, attributes);
  }
  return kDone;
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
