// The names of the high-score entries that a search finds, kept in an
// open-addressing table of entry numbers: the names themselves stay in the
// entries, so that a load of thousands of names allocates next to nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pinwork {

class ScoreNameIndex {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;
  // The name of entry k, zero-terminated.
  using NameOf = std::function<const char*(uint32_t)>;

  explicit ScoreNameIndex(NameOf nameOf) : nameOf_(std::move(nameOf)) {}

  uint32_t Find(const char* name) const;  // kNone when not held
  void Set(const char* name, uint32_t entry);
  void Erase(const char* name);
  void Clear();

 private:
  size_t SlotOf(const char* name) const;  // its slot, or the empty one it would take
  void Grow();

  NameOf nameOf_;
  std::vector<uint32_t> slots_;  // entry numbers, kNone for an empty slot
  size_t used_ = 0;
};

}  // namespace pinwork
