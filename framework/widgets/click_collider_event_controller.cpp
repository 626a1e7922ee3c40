/*
 * Subscribes to five pointer events of the object's collider when bound and raises OnClick with
 * the matching type. The subscriptions stay while the component is not live, but events are then
 * dropped.
 */
#include "framework/widgets/click_collider_event_controller.h"

#include "engine/ui/pointer_collider.h"

namespace pelmora {

void ClickColliderEventController::OnBound() {
  auto& collider = Self().Get<engine::PointerCollider>();
  Forward(collider.OnDown, ClickType::ClickDown);
  Forward(collider.OnUp, ClickType::ClickUp);
  Forward(collider.OnDrag, ClickType::ClickDrag);
  Forward(collider.OnExit, ClickType::ClickExit);
  Forward(collider.OnEnter, ClickType::ClickEnter);
}

void ClickColliderEventController::Forward(Event<>& event, ClickType type) {
  event.Add(this, [this, type] {
    if (IsLive()) OnClick.Raise(type);
  });
}

}  // namespace pelmora
