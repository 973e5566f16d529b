// Leaves the test process so little free address space that no single block
// of `largest` bytes or more can be had, without using memory: the rest is
// reserved (not committed) while the object lives. For tests of what a call
// does when a large allocation fails, without files or data of that size.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

namespace testing_support {

class AddressSpaceSqueeze {
 public:
  explicit AddressSpaceSqueeze(size_t largest) {
    blocks_.reserve(4096);
    for (size_t size = size_t{1} << 30; size >= largest;) {
      void* block = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
      if (block == nullptr || blocks_.size() == blocks_.capacity()) {
        if (block != nullptr) VirtualFree(block, 0, MEM_RELEASE);
        size /= 2;
      } else {
        blocks_.push_back(block);
      }
    }
  }
  ~AddressSpaceSqueeze() {
    for (void* block : blocks_) VirtualFree(block, 0, MEM_RELEASE);
  }
  AddressSpaceSqueeze(const AddressSpaceSqueeze&) = delete;
  AddressSpaceSqueeze& operator=(const AddressSpaceSqueeze&) = delete;

 private:
  std::vector<void*> blocks_;
};

// A file of `size` zero bytes that takes no room on disk (sparse).
inline bool WriteSparseFile(const char* path, LONGLONG size) {
  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER end;
  end.QuadPart = size;
  bool done = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
  CloseHandle(file);
  return done;
}

}  // namespace testing_support
