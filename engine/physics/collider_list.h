#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// The live colliders of one kind, each in a slot that it keeps, with their footprints as of the last Refresh.
class ColliderList {
 public:
  /// Returns the slot. The collider must be removed before it is destroyed.
  int Add(const Collider& collider);
  void Remove(int slot);

  /// Follows the colliders that have moved. Returns a number that changes whenever a footprint has.
  uint32_t Refresh();

  /// By slot; that of a free slot is empty.
  std::span<const Footprint> Footprints() const { return footprints; }

 private:
  struct Member {
    const Collider* collider = nullptr;
    const Object* object = nullptr;
    uint32_t poseVersion = 0;
    bool isPlaced = false;
  };

  std::vector<Member> members;
  std::vector<Footprint> footprints;
  uint32_t version = 0;
};

}  // namespace engine
