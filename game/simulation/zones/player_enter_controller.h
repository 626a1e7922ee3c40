#pragma once

#include "game/progression/building_skins/per_skin.h"
#include "game/simulation/zones/trigger_event_controller.h"

namespace pelmora {

/// A zone: knows whether the player stands in the volume of the building's present skin.
class PlayerEnterController : public Component {
 public:
  /// Forgets that the player is inside, without telling anyone.
  void Refresh() { PlayerEnter = false; }

  Event<bool> OnChangeState;  ///< With whether the player is inside.
  Event<PlayerEnterController&> OnChange;
  bool PlayerEnter = false;

 private:
  void OnBound() override;
  void OnWake() override;
  void OnDestroy() override;

  void SetBuildingSkinController();
  void OnTrigger(const engine::Visitor& visitor, ColliderState state);

  std::vector<Ref<TriggerEventController>> triggerEventControllers;
  OptionalRef<BuildingSkinController> buildingSkinController;
  Ref<TriggerEventController> triggerEventController;  ///< The volume in use.

  BIND_FIELDS(triggerEventControllers, buildingSkinController)
};

}  // namespace pelmora
