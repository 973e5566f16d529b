#include "score_name_index.h"

#include <cstring>

namespace pinwork {
namespace {

size_t HashOf(const char* name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (; *name != '\0'; ++name) hash = (hash ^ static_cast<uint8_t>(*name)) * 16777619u;
  return hash;
}

}  // namespace

size_t ScoreNameIndex::SlotOf(const char* name) const {
  const size_t mask = slots_.size() - 1;
  size_t slot = HashOf(name) & mask;
  while (slots_[slot] != kNone && std::strcmp(nameOf_(slots_[slot]), name) != 0) {
    slot = (slot + 1) & mask;
  }
  return slot;
}

uint32_t ScoreNameIndex::Find(const char* name) const {
  return slots_.empty() ? kNone : slots_[SlotOf(name)];
}

void ScoreNameIndex::Set(const char* name, uint32_t entry) {
  if (2 * (used_ + 1) > slots_.size()) Grow();
  const size_t slot = SlotOf(name);
  if (slots_[slot] == kNone) ++used_;
  slots_[slot] = entry;
}

// Linear probing: the entries behind the freed slot move up to keep every
// name reachable from its own slot.
void ScoreNameIndex::Erase(const char* name) {
  if (slots_.empty()) return;
  const size_t mask = slots_.size() - 1;
  size_t hole = SlotOf(name);
  if (slots_[hole] == kNone) return;
  slots_[hole] = kNone;
  --used_;
  for (size_t slot = (hole + 1) & mask; slots_[slot] != kNone; slot = (slot + 1) & mask) {
    const size_t home = HashOf(nameOf_(slots_[slot])) & mask;
    // Move it when its home does not lie cyclically in (hole, slot].
    const bool reachable = hole < slot ? (home > hole && home <= slot) : (home > hole || home <= slot);
    if (reachable) continue;
    slots_[hole] = slots_[slot];
    slots_[slot] = kNone;
    hole = slot;
  }
}

void ScoreNameIndex::Clear() {
  slots_.clear();
  used_ = 0;
}

void ScoreNameIndex::Grow() {
  std::vector<uint32_t> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, kNone);
  for (uint32_t entry : old) {
    if (entry != kNone) slots_[SlotOf(nameOf_(entry))] = entry;
  }
}

}  // namespace pinwork
