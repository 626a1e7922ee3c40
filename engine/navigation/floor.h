#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Ground that navigation agents may walk on, right up to its edge. Floors that touch are joined; heights do not count.
class Floor : public Collider {
 private:
  void OnEnable() override;
  void OnDisable() override;

  int slot = 0;
};

}  // namespace engine
