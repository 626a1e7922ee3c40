/*
 * Turns the neighbouring Trigger's two events into one, with a ColliderState to tell them apart,
 * subscribing when the component is bound.
 */
#include "game/simulation/zones/trigger_event_controller.h"

namespace pelmora {

void TriggerEventController::OnBound() {
  auto& volume = Self().Get<engine::Trigger>();
  volume.OnEnter.Add(this, [this](const engine::Visitor& visitor) { OnTrigger.Raise(visitor, ColliderState::Enter); });
  volume.OnExit.Add(this, [this](const engine::Visitor& visitor) { OnTrigger.Raise(visitor, ColliderState::Exit); });
}

}  // namespace pelmora
