/*
 * Merges score lines into a list held as a tree in vectors: a line either overwrites the entry its
 * name finds, or goes before the first lower score and is rotated up to its priority's height.
 * Each node carries its subtree's lowest score, so a change of score or shape must be recounted
 * before the next search. The name index covers just the stretch before the first unnamed entry,
 * so a new entry must stand in the tree before the code can tell whether its name belongs there.
 */
#include "local_score_list.h"

#include <algorithm>

#include "leading_number.h"
#include "players.h"

namespace pinwork {

bool LocalScoreList::Cursor::AtEnd() const { return node_ == kNone; }

// The reference points into entries_, so it lasts until Merge adds an entry or Clear runs. Check
// AtEnd first: kNone indexes no entry.
const LocalScoreEntry& LocalScoreList::Cursor::operator*() const {
  return list_->entries_[node_];
}

void LocalScoreList::Cursor::Next() { node_ = list_->Successor(node_); }

LocalScoreList::LocalScoreList()
    : findable_([this](uint32_t entry) { return entries_[entry].name; }) {}

LocalScoreList::Cursor LocalScoreList::From(size_t index) const {
  uint32_t node = root_;
  while (node != kNone && nodes_[node].left != kNone) node = nodes_[node].left;
  for (; node != kNone && index > 0; --index) node = Successor(node);
  return Cursor(this, node);
}

void LocalScoreList::Merge(const ScoreLine& line) {
  LocalScoreEntry entry{};
  CopyField(entry.name, line.name.c_str());
  CopyField(entry.scoreText, line.score.c_str());
  // Read from the copied field, not from the line, so the sort key agrees with the stored text.
  entry.score = LeadingNumber(entry.scoreText);
  CopyField(entry.strikesText, line.strikes.c_str());
  CopyField(entry.sparesText, line.spares.c_str());
  CopyField(entry.strikePercentText, line.strikePercent.c_str());
  const bool named = entry.name[0] != '\0';
  if (named) {
    const uint32_t found = findable_.Find(entry.name);
    if (found != kNone) {
      entries_[found] = entry;  // in place, even for a lower score
      // The node keeps its own copy of the score. Its place in the tree stays, so only the lowest
      // scores need recounting.
      nodes_[found].score = entry.score;
      RecountUpFrom(found);
      return;
    }
  }
  draw_ = draw_ * 1664525u + 1013904223u;
  const uint32_t added = static_cast<uint32_t>(entries_.size());
  entries_.push_back(entry);
  nodes_.push_back(Node{kNone, kNone, kNone, draw_, entry.score, entry.score});
  // An equal score is not lower: 70 added to 90, 70, 50 goes before 50, behind the older 70.
  InsertBefore(FirstLowerThan(entry.score), added);
  // Precedes compares tree positions, so this test must follow the insertion.
  if (firstUnnamed_ != kNone && Precedes(firstUnnamed_, added)) {
    return;  // no search reaches it
  }
  if (named) {
    findable_.Set(entry.name, added);
    return;
  }
  const uint32_t previous = firstUnnamed_;
  firstUnnamed_ = added;
  // The new unnamed entry now ends the searchable stretch, so the names from here to the old end
  // leave the index. If there was no unnamed entry before, the walk runs to the end of the list.
  ForgetNamesFrom(Successor(added), previous);
}

bool LocalScoreList::Recount(uint32_t node) {
  Node& n = nodes_[node];
  const int32_t before = n.lowest;
  n.lowest = n.score;
  if (n.left != kNone) n.lowest = std::min(n.lowest, nodes_[n.left].lowest);
  if (n.right != kNone) n.lowest = std::min(n.lowest, nodes_[n.right].lowest);
  return n.lowest != before;
}

// Above a subtree whose lowest score stays, none changes.
void LocalScoreList::RecountUpFrom(uint32_t node) {
  while (node != kNone && Recount(node)) node = nodes_[node].parent;
}

uint32_t LocalScoreList::Successor(uint32_t node) const {
  if (nodes_[node].right != kNone) {
    node = nodes_[node].right;
    while (nodes_[node].left != kNone) node = nodes_[node].left;
    return node;
  }
  uint32_t parent = nodes_[node].parent;
  while (parent != kNone && nodes_[parent].right == node) {
    node = parent;
    parent = nodes_[node].parent;
  }
  return parent;
}

// The first entry in list order whose score is lower than `score`.
uint32_t LocalScoreList::FirstLowerThan(int32_t score) const {
  uint32_t node = root_;
  while (node != kNone) {
    const Node& n = nodes_[node];
    // Left side, own score, right side is list order, and the lowest scores tell which side holds
    // a match, so the descent never turns back. With 90, 70, 80 listed, 75 finds 70.
    if (n.left != kNone && nodes_[n.left].lowest < score) {
      node = n.left;
    } else if (n.score < score) {
      return node;
    } else if (n.right != kNone && nodes_[n.right].lowest < score) {
      node = n.right;
    } else {
      return kNone;
    }
  }
  return kNone;
}

// Puts `added` before `place` (at the end for none), then lifts it to its
// priority's height.
void LocalScoreList::InsertBefore(uint32_t place, uint32_t added) {
  if (root_ == kNone) {
    root_ = added;
    return;
  }
  uint32_t parent;
  if (place != kNone && nodes_[place].left == kNone) {
    parent = place;
    nodes_[parent].left = added;
  } else {
    // The rightmost node of the left subtree directly precedes `place`, so a right child there
    // falls between the two.
    parent = place == kNone ? root_ : nodes_[place].left;
    while (nodes_[parent].right != kNone) parent = nodes_[parent].right;
    nodes_[parent].right = added;
  }
  nodes_[added].parent = parent;
  RecountUpFrom(parent);
  while (nodes_[added].parent != kNone &&
         nodes_[nodes_[added].parent].priority < nodes_[added].priority) {
    RotateUp(added);
  }
}

void LocalScoreList::RotateUp(uint32_t node) {
  const uint32_t parent = nodes_[node].parent;
  const uint32_t grandparent = nodes_[parent].parent;
  if (nodes_[parent].left == node) {
    nodes_[parent].left = nodes_[node].right;
    if (nodes_[node].right != kNone) nodes_[nodes_[node].right].parent = parent;
    nodes_[node].right = parent;
  } else {
    nodes_[parent].right = nodes_[node].left;
    if (nodes_[node].left != kNone) nodes_[nodes_[node].left].parent = parent;
    nodes_[node].left = parent;
  }
  nodes_[parent].parent = node;
  nodes_[node].parent = grandparent;
  if (grandparent == kNone) {
    root_ = node;
  } else if (nodes_[grandparent].left == parent) {
    nodes_[grandparent].left = node;
  } else {
    nodes_[grandparent].right = node;
  }
  // The old parent now hangs below `node`, so it is recounted first. Nodes further up hold the
  // same entries as before and need no recount.
  Recount(parent);
  Recount(node);
}

std::vector<uint32_t> LocalScoreList::PathTo(uint32_t node) const {
  std::vector<uint32_t> path;
  for (; node != kNone; node = nodes_[node].parent) path.push_back(node);
  std::reverse(path.begin(), path.end());
  return path;
}

// Whether entry a stands before entry b in list order: where their paths
// from the root part, a lies to the left.
bool LocalScoreList::Precedes(uint32_t a, uint32_t b) const {
  const std::vector<uint32_t> toA = PathTo(a), toB = PathTo(b);
  size_t common = 0;
  while (common < toA.size() && common < toB.size() && toA[common] == toB[common]) ++common;
  // One path may contain the other; then the side on which the deeper entry hangs decides. An
  // entry does not precede itself.
  if (common == toA.size()) return common < toB.size() && toB[common] == nodes_[a].right;
  if (common == toB.size()) return toA[common] == nodes_[b].left;
  // Both paths start at the root, so `common` is at least 1 here.
  return toA[common] == nodes_[toA[common - 1]].left;
}

void LocalScoreList::ForgetNamesFrom(uint32_t from, uint32_t to) {
  for (uint32_t node = from; node != to && node != kNone; node = Successor(node)) {
    if (findable_.Find(entries_[node].name) == node) findable_.Erase(entries_[node].name);
  }
}

void LocalScoreList::Clear() {
  entries_.clear();
  nodes_.clear();
  root_ = kNone;
  findable_.Clear();
  firstUnnamed_ = kNone;
}

}  // namespace pinwork
