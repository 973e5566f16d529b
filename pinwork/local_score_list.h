// The local high-score list: one entry per player name, each new name put
// before the first entry of a lower score, a listed name overwritten in
// place. Entries keep the order they were put in, which is not a sorted
// order once scores change in place; a balanced tree over that order,
// holding the lowest score of each subtree, finds the place of a new entry
// without walking the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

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
  struct Node {
    LocalScoreEntry entry;
    Node* left;
    Node* right;
    Node* parent;
    uint32_t priority;
    int32_t lowest;  // the lowest score in this subtree
    size_t size;     // the entries in this subtree
  };

 public:
  // Walks the entries in list order.
  class Cursor {
   public:
    bool AtEnd() const { return node_ == nullptr; }
    const LocalScoreEntry& operator*() const;
    const LocalScoreEntry* operator->() const { return &**this; }
    void Next();

   private:
    friend class LocalScoreList;
    explicit Cursor(const Node* node) : node_(node) {}
    const Node* node_;
  };

  LocalScoreList() = default;
  LocalScoreList(const LocalScoreList&) = delete;
  LocalScoreList& operator=(const LocalScoreList&) = delete;

  // A listed name takes the line's values in place; any other line makes a
  // new entry before the first one of a lower score. The name search stops
  // at the first entry without a name, so names behind it are not found.
  void Merge(const ScoreLine& line);
  void Clear();
  size_t Size() const { return nodes_.size(); }
  // The entry at `index` (0 for the first) and those behind it.
  Cursor From(size_t index) const;

 private:
  Node* FirstLowerThan(int32_t score) const;
  void InsertBefore(Node* place, Node* added);
  void RotateUp(Node* node);
  size_t IndexOf(const Node* node) const;
  void ForgetNamesFrom(const Node* from, const Node* to);

  std::deque<Node> nodes_;  // stable addresses; freed together
  Node* root_ = nullptr;
  // The named entries before the first unnamed one: what a search finds.
  std::unordered_map<std::string, Node*> findable_;
  Node* firstUnnamed_ = nullptr;
  uint32_t draw_ = 0x9e3779b9u;  // the tree's balancing priorities
};

}  // namespace pinwork
