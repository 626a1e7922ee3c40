#pragma once

#include "engine/motion/tween.h"
#include "framework/vocabulary.h"

namespace engine {
class CanvasGroup;
class VideoPlayer;
}  // namespace engine

namespace pelmora {

/// Plays the intro film of the first run, offers a way to skip it once its first seconds are over, and then goes on
/// to the game.
class VideoPlayerManager : public Component {
 public:
  /// Seconds of game time before the skip button can be called up.
  static constexpr float kSkipDelay = 10;
  static constexpr float kFadeSeconds = 1;
  static constexpr float kShownSeconds = 2;

  /// Shows the skip button for a while, unless it is too early or it is already showing or fading.
  void OnClickShowSkipButton();

  /// Leaves the film for the game.
  void OnClickSkipVideo();

 private:
  void OnWake() override;
  void OnFrame() override;

  Routine OfferSkipButton();
  Routine HideSkipButton();
  Routine LoadGame();

  Ref<engine::CanvasGroup> skipButtonCanvasGroup;
  Ref<Object> skipButtonObject;
  Ref<engine::VideoPlayer> videoPlayer;
  Ref<Object> loading;  ///< Shown while the game scene loads.

  engine::Tween tween;      ///< The skip button's fade under way.
  bool a = false;           ///< The skip button is showing or fading.
  bool initialize = false;  ///< The first seconds are over.
  bool skip = false;        ///< The film was left.

  BIND_FIELDS(skipButtonCanvasGroup, skipButtonObject, videoPlayer, loading)
  BIND_METHODS(OnClickShowSkipButton, OnClickSkipVideo)
};

}  // namespace pelmora
