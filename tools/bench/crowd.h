#pragma once

#include "engine/data/template.h"
#include "engine/physics/collider.h"

namespace bench {

/// Fills the scene with walkers, gives them places to go to, and counts what happens.
class Crowd : public engine::Component {
 public:
  void AddWalkers(int count);

  /// Somewhere on the floor, in no obstacle.
  engine::Vec3 RandomFreePoint() const;

  int64_t arrivals = 0;
  int64_t triggerEvents = 0;

 private:
  void OnWake() override;
  void CountTriggerEvent() { ++triggerEvents; }

  engine::Template walker;
  engine::Ref<engine::Collider> floor;
  engine::Ref<engine::Object> obstacles;
  engine::Ref<engine::Object> triggers;
  std::vector<engine::Footprint> blocked;

  BIND_FIELDS(walker, floor, obstacles, triggers)
};

}  // namespace bench
