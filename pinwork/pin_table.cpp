/*
 * Keeps the registered entities under their pin numbers, with one range test guarding both reading
 * and writing, so that a slot outside 1 to 10 never reaches the array.
 */
#include "pin_table.h"

namespace pinwork {
namespace {

void* bottles[kPins + 1];  // slot 0 unused: the scripts count pins from 1

bool IsSlot(int32_t slot) { return slot >= 1 && slot <= kPins; }

}  // namespace

void* BottleEntity(int32_t slot) { return IsSlot(slot) ? bottles[slot] : nullptr; }

engine::var SetBottleEntity(void* entity, engine::var index) {
  const int32_t slot = engine::VarToInt(index);
  if (IsSlot(slot)) bottles[slot] = entity;
  // The result is the same whether or not the slot was accepted.
  return engine::UnscaledResult(1);
}

void* GetBottleEntity(engine::var index) { return BottleEntity(engine::VarToInt(index)); }

}  // namespace pinwork
