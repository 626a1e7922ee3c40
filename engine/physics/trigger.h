#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/physics/collider.h"

namespace engine {

/// The body that a trigger tells of.
struct Visitor {
  Ref<Object> object;  ///< Empty when it leaves by being destroyed.
  std::string tag;     ///< Its object's.
};

/// A volume that tells when a Body enters and leaves it. Notices come at physics steps, all exits before all entries.
/// Switched on around a body, it sends Enter; switched off, it sends nothing. A body that is teleported away, switched
/// off or destroyed sends Exit. It may move, and does not notice a body that carries it.
class Trigger : public Collider {
 public:
  Event<const Visitor&> OnEnter;
  Event<const Visitor&> OnExit;

 private:
  void OnEnable() override;
  void OnDisable() override;

  int slot = 0;
};

}  // namespace engine
