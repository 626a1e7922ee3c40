#pragma once

#include "engine/data/actions.h"
#include "engine/scene/component.h"

namespace pelmora {

/// Lets a clip that many objects share call something different on each.
class AnimationEventController : public engine::Component {
 public:
  /// For a clip's event.
  void OnCallAction() { action.Invoke(); }

 private:
  engine::Actions action;

  BIND_FIELDS(action)
  BIND_METHODS(OnCallAction)
};

}  // namespace pelmora
