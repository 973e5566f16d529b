/*
 * Both calls walk the fixed slot array from the front and judge age by the time the caller passes
 * in. Store overwrites a slot in place, so a pointer from Fresh shows other contents once its slot
 * is reused.
 */
#include "score_page_cache.h"

#include <cstring>

namespace pinwork {
namespace {

template <size_t N>
void CopyColumn(char (&field)[N], std::string_view text) {
  size_t n = text.size() < N - 1 ? text.size() : N - 1;
  if (n > 0) std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

bool IsFree(const ScorePage& slot) { return slot.nameColumn[0] == '\0'; }

// Unsigned: a time before the fetch gives a huge age.
uint32_t Age(const ScorePage& slot, uint32_t time) { return time - slot.fetchTime; }

}  // namespace

bool ScorePageCache::Store(int32_t pageNumber, uint32_t time, const PageColumns& columns) {
  for (ScorePage& slot : slots_) {
    // The borders differ by one: with the default lifetime a page aged 60 is no longer served by
    // Fresh but still keeps its slot from other pages, which may take it from 61.
    if (!IsFree(slot) && slot.pageNumber != pageNumber && Age(slot, time) <= lifetime_) {
      continue;
    }
    CopyColumn(slot.nameColumn, columns.name);
    CopyColumn(slot.scoreColumn, columns.score);
    CopyColumn(slot.strikesColumn, columns.strikes);
    CopyColumn(slot.sparesColumn, columns.spares);
    CopyColumn(slot.strikePercentColumn, columns.strikePercent);
    slot.pageNumber = pageNumber;
    slot.fetchTime = time;
    return true;
  }
  return false;
}

const ScorePage* ScorePageCache::Fresh(int32_t pageNumber, uint32_t time) const {
  for (const ScorePage& slot : slots_) {
    if (slot.pageNumber != pageNumber || IsFree(slot)) continue;
    // Only the first slot of the page counts, stale or not.
    return Age(slot, time) < lifetime_ ? &slot : nullptr;
  }
  return nullptr;
}

}  // namespace pinwork
