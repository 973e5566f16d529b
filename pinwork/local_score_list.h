// The local high-score list: one entry per player name, each new name put
// before the first entry of a lower score, a listed name overwritten in
// place. Entries keep the order they were put in, which is not a sorted
// order once scores change in place; a balanced tree over that order,
// holding the lowest score of each subtree, finds the place of a new entry
// without walking the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "score_name_index.h"

namespace pinwork {

// One result as a line of the file carries it (values decoded).
struct ScoreLine {
  std::string name;
  std::string score;
  std::string strikes;
  std::string spares;
  std::string strikePercent;
};

struct LocalScoreEntry {
  char name[28];
  int32_t score;  // the only sort key
  char scoreText[4];
  char strikesText[3];
  char sparesText[3];
  char strikePercentText[10];
};

class LocalScoreList {
 public:
  // Walks the entries in list order.
  class Cursor {
   public:
    bool AtEnd() const;
    const LocalScoreEntry& operator*() const;
    const LocalScoreEntry* operator->() const { return &**this; }
    void Next();

   private:
    friend class LocalScoreList;
    Cursor(const LocalScoreList* list, uint32_t node) : list_(list), node_(node) {}
    const LocalScoreList* list_;
    uint32_t node_;
  };

  LocalScoreList();
  LocalScoreList(const LocalScoreList&) = delete;
  LocalScoreList& operator=(const LocalScoreList&) = delete;

  // A listed name takes the line's values in place; any other line makes a
  // new entry before the first one of a lower score. The name search stops
  // at the first entry without a name, so names behind it are not found.
  void Merge(const ScoreLine& line);
  void Clear();
  size_t Size() const { return entries_.size(); }
  // The entry at `index` (0 for the first) and those behind it.
  Cursor From(size_t index) const;

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  // Tree nodes are small and apart from the entries, so that a search
  // touches few cache lines; node k belongs to entry k.
  struct Node {
    uint32_t left, right, parent;
    uint32_t priority;
    int32_t score;
    int32_t lowest;  // the lowest score in this subtree
  };

  // Whether `node`'s lowest score changed.
  bool Recount(uint32_t node);
  void RecountUpFrom(uint32_t node);
  uint32_t Successor(uint32_t node) const;
  uint32_t FirstLowerThan(int32_t score) const;
  void InsertBefore(uint32_t place, uint32_t added);
  void RotateUp(uint32_t node);
  std::vector<uint32_t> PathTo(uint32_t node) const;
  bool Precedes(uint32_t a, uint32_t b) const;
  void ForgetNamesFrom(uint32_t from, uint32_t to);

  std::vector<LocalScoreEntry> entries_;
  std::vector<Node> nodes_;
  uint32_t root_ = kNone;
  // The named entries before the first unnamed one: what a search finds.
  ScoreNameIndex findable_;
  uint32_t firstUnnamed_ = kNone;
  uint32_t draw_ = 0x9e3779b9u;  // the tree's balancing priorities
};

}  // namespace pinwork
