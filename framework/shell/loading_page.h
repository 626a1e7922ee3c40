#pragma once

#include "engine/motion/clip.h"
#include "framework/vocabulary.h"

namespace engine {
class ClipPlayer;
class VectorImage;
}  // namespace engine

namespace pelmora {

/// The full-screen overlay that covers a reload of the game scene. Its clips call back as they run.
class LoadingPage : public Component {
 public:
  /// Switches the overlay on and plays the clip that brings it in.
  void Show();
  /// Plays the clip that takes it away.
  void Hide();
  /// Starts fully shown and takes it away: for a scene that was loaded behind the overlay of the one before.
  void HideFromShown();

  // Called by the clips.
  void OnPlay();
  void OnEndShow();
  void OnEndHide();

  Event<> OnShowLoadingPageEvent;
  Event<> OnHideLoadingPageEvent;

 private:
  Ref<Object> overlayObject;
  Ref<engine::ClipPlayer> currentAnimation;
  Asset<engine::Clip> showAnimationClip;
  Asset<engine::Clip> hideAnimationClip;
  Ref<engine::VectorImage> animatedImage;

  BIND_FIELDS(overlayObject, currentAnimation, showAnimationClip, hideAnimationClip, animatedImage)
  BIND_METHODS(Show, Hide, OnPlay, OnEndShow, OnEndHide)
};

}  // namespace pelmora
