#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Camera;
}

namespace pelmora {

enum class HorizontalAnchor { Left = 0, Center = 1, Right = 2, Ignore = 3 };
enum class VerticalAnchor { Top = 0, Center = 1, Bottom = 2, Ignore = 3 };

/// Puts its object at an edge of the screen or of the safe area, whatever its parent, each time it is shown.
class UI_AdjustPosition : public Component {
 private:
  void OnEnable() override { Place(); }
  void OnFirstRun() override { Place(); }

  void Place();
  void Resize();
  Vec2 AnchorInViewport() const;

  OptionalRef<engine::Camera> cam;  ///< Found at first use when left out.
  HorizontalAnchor horizontalAnchor = HorizontalAnchor::Ignore;
  VerticalAnchor verticalAnchor = VerticalAnchor::Ignore;
  bool useMainCam = false;
  bool horizontalAnchorWithSafeArea = true, verticalAnchorWithSafeArea = true;
  float horizontalWeight = 0, verticalWeight = 0;  ///< Above 0, that side becomes this share of the screen's.

  BIND_FIELDS(cam, horizontalAnchor, verticalAnchor, useMainCam, horizontalAnchorWithSafeArea,
              verticalAnchorWithSafeArea, horizontalWeight, verticalWeight)
};

}  // namespace pelmora
