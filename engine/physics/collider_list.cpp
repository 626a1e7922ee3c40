/*
 * Slots are handed out lowest first and reused, while members and footprints stay the same length
 * and share their indices. Refresh asks a collider for its footprint again only when its object's
 * pose version has changed.
 */
#include "engine/physics/collider_list.h"

#include <algorithm>

namespace engine {

int ColliderList::Add(const Collider& collider) {
  // With slots 0 and 2 taken, the next collider gets 1; with none free, the result is one past the
  // end.
  const int slot = static_cast<int>(std::ranges::find(members, nullptr, &Member::collider) - members.begin());
  if (slot == Count(members)) {
    members.emplace_back();
    footprints.emplace_back();
  }
  members[slot] = {&collider, &collider.Self()};
  return slot;
}

void ColliderList::Remove(int slot) {
  At(members, slot) = {};
  footprints[slot] = {};
  ++version;
}

uint32_t ColliderList::Refresh() {
  for (size_t slot = 0; slot < members.size(); ++slot) {
    Member& member = members[slot];
    if (!member.collider || (member.isPlaced && member.poseVersion == member.object->PoseVersion())) continue;
    // A new member's `poseVersion` of 0 might match the object's by chance, so this flag forces
    // the first placement.
    member.isPlaced = true;
    member.poseVersion = member.object->PoseVersion();
    const Footprint placed = member.collider->Placed();
    if (std::exchange(footprints[slot], placed) != placed) ++version;
  }
  return version;
}

}  // namespace engine
