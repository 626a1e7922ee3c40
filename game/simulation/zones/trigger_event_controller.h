#pragma once

#include "engine/physics/trigger.h"
#include "framework/vocabulary.h"

namespace pelmora {

/// `Stay` is never sent.
enum class ColliderState { Enter = 0, Stay = 1, Exit = 2 };

/// Passes on the comings and goings of the Trigger beside it as one event.
class TriggerEventController : public Component {
 public:
  Object& ColliderTransform() const { return Self(); }

  Event<const engine::Visitor&, ColliderState> OnTrigger;

 private:
  void OnBound() override;
};

}  // namespace pelmora
