#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// What triggers notice. It goes wherever its object is put, and neither blocks nor is blocked.
class Body : public Collider {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int slot = 0;
};

}  // namespace engine
