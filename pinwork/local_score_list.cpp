#include "local_score_list.h"

#include <algorithm>

#include "leading_number.h"
#include "players.h"

namespace pinwork {
namespace {

template <class Node>
size_t SizeOf(const Node* node) {
  return node == nullptr ? 0 : node->size;
}

template <class Node>
void Recount(Node* node) {
  node->size = 1 + SizeOf(node->left) + SizeOf(node->right);
  node->lowest = node->entry.score;
  if (node->left != nullptr) node->lowest = std::min(node->lowest, node->left->lowest);
  if (node->right != nullptr) node->lowest = std::min(node->lowest, node->right->lowest);
}

template <class Node>
Node* Leftmost(Node* node) {
  while (node != nullptr && node->left != nullptr) node = node->left;
  return node;
}

template <class Node>
Node* Successor(Node* node) {
  if (node->right != nullptr) return Leftmost(node->right);
  while (node->parent != nullptr && node->parent->right == node) node = node->parent;
  return node->parent;
}

}  // namespace

const LocalScoreEntry& LocalScoreList::Cursor::operator*() const { return node_->entry; }

void LocalScoreList::Cursor::Next() { node_ = Successor(node_); }

LocalScoreList::Cursor LocalScoreList::From(size_t index) const {
  const Node* node = root_;
  while (node != nullptr) {
    const size_t before = SizeOf(node->left);
    if (index < before) {
      node = node->left;
    } else if (index == before) {
      break;
    } else {
      index -= before + 1;
      node = node->right;
    }
  }
  return Cursor(node);
}

void LocalScoreList::Merge(const ScoreLine& line) {
  LocalScoreEntry entry{};
  CopyField(entry.name, line.name.c_str());
  CopyField(entry.scoreText, line.score.c_str());
  entry.score = LeadingNumber(entry.scoreText);
  CopyField(entry.strikesText, line.strikes.c_str());
  CopyField(entry.sparesText, line.spares.c_str());
  CopyField(entry.strikePercentText, line.strikePercent.c_str());
  const bool named = entry.name[0] != '\0';
  if (named) {
    auto found = findable_.find(entry.name);
    if (found != findable_.end()) {
      Node* node = found->second;
      node->entry = entry;  // in place, even for a lower score
      for (; node != nullptr; node = node->parent) Recount(node);
      return;
    }
  }
  draw_ = draw_ * 1664525u + 1013904223u;
  nodes_.push_back(Node{entry, nullptr, nullptr, nullptr, draw_, entry.score, 1});
  Node* added = &nodes_.back();
  InsertBefore(FirstLowerThan(entry.score), added);
  if (firstUnnamed_ != nullptr && IndexOf(firstUnnamed_) < IndexOf(added)) {
    return;  // no search reaches it
  }
  if (named) {
    findable_[entry.name] = added;
    return;
  }
  const Node* previous = firstUnnamed_;
  firstUnnamed_ = added;
  ForgetNamesFrom(Successor(added), previous);
}

// The first entry in list order whose score is lower than `score`.
LocalScoreList::Node* LocalScoreList::FirstLowerThan(int32_t score) const {
  Node* node = root_;
  while (node != nullptr) {
    if (node->left != nullptr && node->left->lowest < score) {
      node = node->left;
    } else if (node->entry.score < score) {
      return node;
    } else if (node->right != nullptr && node->right->lowest < score) {
      node = node->right;
    } else {
      return nullptr;
    }
  }
  return nullptr;
}

// Puts `added` before `place` (at the end for null), then lifts it to its
// priority's height.
void LocalScoreList::InsertBefore(Node* place, Node* added) {
  if (root_ == nullptr) {
    root_ = added;
    return;
  }
  Node* parent;
  if (place == nullptr) {
    parent = root_;
    while (parent->right != nullptr) parent = parent->right;
    parent->right = added;
  } else if (place->left == nullptr) {
    parent = place;
    parent->left = added;
  } else {
    parent = place->left;
    while (parent->right != nullptr) parent = parent->right;
    parent->right = added;
  }
  added->parent = parent;
  for (Node* node = parent; node != nullptr; node = node->parent) Recount(node);
  while (added->parent != nullptr && added->parent->priority < added->priority) RotateUp(added);
}

void LocalScoreList::RotateUp(Node* node) {
  Node* parent = node->parent;
  Node* grandparent = parent->parent;
  if (parent->left == node) {
    parent->left = node->right;
    if (node->right != nullptr) node->right->parent = parent;
    node->right = parent;
  } else {
    parent->right = node->left;
    if (node->left != nullptr) node->left->parent = parent;
    node->left = parent;
  }
  parent->parent = node;
  node->parent = grandparent;
  if (grandparent == nullptr) {
    root_ = node;
  } else if (grandparent->left == parent) {
    grandparent->left = node;
  } else {
    grandparent->right = node;
  }
  Recount(parent);
  Recount(node);
}

size_t LocalScoreList::IndexOf(const Node* node) const {
  size_t index = SizeOf(node->left);
  for (; node->parent != nullptr; node = node->parent) {
    if (node->parent->right == node) index += SizeOf(node->parent->left) + 1;
  }
  return index;
}

void LocalScoreList::ForgetNamesFrom(const Node* from, const Node* to) {
  for (const Node* node = from; node != to && node != nullptr; node = Successor(node)) {
    auto found = findable_.find(node->entry.name);
    if (found != findable_.end() && found->second == node) findable_.erase(found);
  }
}

void LocalScoreList::Clear() {
  nodes_.clear();
  root_ = nullptr;
  findable_.clear();
  firstUnnamed_ = nullptr;
}

}  // namespace pinwork
