#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The ears that positioned sounds are heard with. Put it where the camera looks, turned as the camera is.
/// Of several, the one that was switched on last holds.
class AudioListener : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
