#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Something solid: rigid bodies slide along it, and navigation agents go round it.
class Obstacle : public Collider {
 private:
  void OnEnable() override;
  void OnDisable() override;

  int slot = 0;
};

}  // namespace engine
