#pragma once

#include "engine/motion/tween.h"
#include "framework/vocabulary.h"

namespace engine {
class Camera;
class CanvasGroup;
class Sprite;
}  // namespace engine

namespace pelmora {

/// The game scene's interface: its two cameras, the city's money pictures, the heads-up display, and the panels that
/// change places when the player is in the brand-coin room.
class UIManager : public Component {
 public:
  /// A panel that fades and slides away from the middle of its canvas to hide.
  class UIReference {
   public:
    /// Takes the panel's present place, from its anchor, as the one at which it shows.
    void Initialize();
    void Show();
    void Hide();

    /// Jumps to the end of its fade and slide.
    void Settle();

   private:
    void Animate(float alpha, Vec2 position);

    Ref<Object> canvasTransform;
    Ref<engine::CanvasGroup> canvasGroup;
    Ref<Object> transform;
    Vec2 defaultPosition{0, 0};  ///< From its anchor, as the layout keeps it.
    engine::Tween moveTween, canvasTween;

    BIND_FIELDS(canvasTransform, canvasGroup, transform)
  };

  Ref<engine::Camera> UICamera, MainCamera;

  /// The city's pictures of one amount and of a heap.
  Asset<engine::Sprite> MoneySprite, MoniesSprite;

  Vec3 GetDirectionToMainCamera() const { return directionToMainCamera; }

  void MainUIFalse() { mainUi->SetActive(false); }
  void MainUITrue() { mainUi->SetActive(true); }
  void ChangeStateVantrelRoom(bool playerEnter);

 private:
  void OnWake() override;
  void OnFirstRun() override;

  Ref<Object> mainUi;
  std::vector<UIReference> extraUIForVantrelRoom;  ///< Shown everywhere but in the room.
  std::vector<UIReference> uIForVantrelRoom;       ///< Shown only there.
  Vec3 directionToMainCamera = kZero;

  BIND_FIELDS(UICamera, MainCamera, mainUi, extraUIForVantrelRoom, uIForVantrelRoom)
};

}  // namespace pelmora
