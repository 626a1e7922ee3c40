/*
 * Gives each Tracked object a slot and that slot's current generation. EndLife raises the
 * generation, so copies of the old Lifetime stop matching even after the slot is reused.
 */
#include "engine/core/tracked.h"

#include <vector>

namespace engine {
namespace {

struct Slots {
  std::vector<uint32_t> generations{0};  // Slot 0 stands for "nothing".
  std::vector<uint32_t> free;
};

Slots& TheSlots() {
  static Slots* const slots = new Slots;
  return *slots;
}

}  // namespace

Tracked::Tracked() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    life.slot = static_cast<uint32_t>(slots.generations.size());
    slots.generations.push_back(0);
    // push_back may have moved the table, and IsAlive reads it through this pointer.
    Lifetime::generations = slots.generations.data();
  } else {
    life.slot = slots.free.back();
    slots.free.pop_back();
  }
  life.generation = slots.generations[life.slot];
}

void Tracked::EndLife() {
  // The destructor after an early EndLife finds slot 0 here and does nothing, so a slot is freed
  // only once.
  if (life.slot == 0) return;
  ++Lifetime::generations[life.slot];
  TheSlots().free.push_back(life.slot);
  life = {};
}

}  // namespace engine
