// The cache of online high-score pages: 20 slots holding the column texts of
// a page and the scripts' time at which it was read, so that a page shown a
// moment ago is served again without a fetch. Free of Windows and the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pinwork {

struct ScorePage {
  int32_t pageNumber;
  char nameColumn[800];  // empty: the slot is free
  char strikesColumn[100];
  char sparesColumn[100];
  char scoreColumn[100];
  char strikePercentColumn[100];
  uint32_t fetchTime;
};

// The five column texts of a page, one line per entry.
struct PageColumns {
  std::string_view name;
  std::string_view score;
  std::string_view strikes;
  std::string_view spares;
  std::string_view strikePercent;
};

class ScorePageCache {
 public:
  static constexpr int kSlots = 20;
  static constexpr uint32_t kDefaultLifetime = 60;

  // Keeps the page in the first slot that is free, holds the same page or
  // is older than the lifetime; a column longer than its field is cut.
  // False when every slot holds another page that is still fresh.
  bool Store(int32_t pageNumber, uint32_t time, const PageColumns& columns);
  // The slot of the page when it is younger than the lifetime at `time`;
  // null when the cache holds no fresh copy.
  const ScorePage* Fresh(int32_t pageNumber, uint32_t time) const;

  // In the units of the scripts' time, compared unsigned.
  void SetLifetime(uint32_t lifetime) { lifetime_ = lifetime; }

 private:
  ScorePage slots_[kSlots] = {};
  uint32_t lifetime_ = kDefaultLifetime;
};

}  // namespace pinwork
