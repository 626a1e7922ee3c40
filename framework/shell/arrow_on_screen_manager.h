#pragma once

#include "engine/motion/tween.h"
#include "framework/vocabulary.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace pelmora {

class Player;

/// One arrow of the ArrowOnScreenManager's pool. Unturned, it points to the right.
class Arrow : public Component {
 public:
  int ID = 0;
  bool active = false;
  Ref<engine::Image> ArrowImage;
  Ref<Object> targetTransform;
  engine::Tween tween;

 private:
  BIND_FIELDS(ArrowImage)
};

/// Coloured arrows that point from the player to what needs them. They shrink away near it, and hide during a tour.
class ArrowOnScreenManager : public Component {
 public:
  /// Gives the arrow's id, which is handed out again once the arrow is hidden.
  int ShowArrow(Ref<Object> target, Color color);
  void HideArrow(int id);
  void SetArrowColor(int id, Color color, bool animation);

  void HideAllArrows() { arrowParent->SetActive(false); }
  void BackToPlayerAllPreHidedArrows() { arrowParent->SetActive(true); }

 private:
  void OnWake() override;
  void OnFirstRun() override;
  void OnPhysicsStep() override;

  Arrow& FreeArrow();
  Arrow* FindArrow(int id) const;
  void Aim(Arrow& arrow) const;

  Ref<Object> arrowParent;
  Template arrowTemplate;

  std::vector<Ref<Arrow>> arrows;
  Ref<engine::Camera> mainCamera;
  Ref<Player> player;

  BIND_FIELDS(arrowParent, arrowTemplate)
};

}  // namespace pelmora
