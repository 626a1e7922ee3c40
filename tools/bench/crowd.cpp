#include "tools/bench/crowd.h"

#include <algorithm>

#include "engine/physics/trigger.h"
#include "engine/scene/world.h"

namespace bench {

using namespace engine;

void Crowd::OnWake() {
  for (const Object* obstacle : obstacles->Children()) blocked.push_back(obstacle->Get<Collider>().Placed());
  for (const Object* volume : triggers->Children()) {
    Trigger& trigger = volume->Get<Trigger>();
    trigger.OnEnter.Add(this, &Crowd::CountTriggerEvent);
    trigger.OnExit.Add(this, &Crowd::CountTriggerEvent);
  }
}

void Crowd::AddWalkers(int count) {
  for (int i = 0; i < count; ++i) walker.CreateAt(World::Current().Root(), RandomFreePoint());
}

Vec3 Crowd::RandomFreePoint() const {
  const Footprint area = floor->Placed();
  while (true) {
    const Vec2 point = area.center + area.halfSize * Vec2{Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f)};
    const auto blocks = [point](const Footprint& obstacle) { return obstacle.Contains(point); };
    if (std::ranges::none_of(blocked, blocks)) return AtHeight(point, 0);
  }
}

}  // namespace bench
