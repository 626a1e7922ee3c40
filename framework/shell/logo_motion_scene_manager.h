#pragma once

#include "framework/vocabulary.h"

namespace engine {
class AudioSource;
class VectorImage;
}  // namespace engine

namespace pelmora {

/// Opens the game: plays the logo's animation and sound for `delay` seconds, then tells the start-up scene.
class LogoMotionSceneManager : public Component {
 public:
  Event<> OnEndLogoMotion;

 private:
  void OnWake() override;
  void OnPhysicsStep() override;
  Routine EndLogo();

  Ref<Object> logoObject;
  Ref<engine::VectorImage> animatedImage;
  Ref<engine::AudioSource> audioSource;
  float delay = 2.5f;  ///< Seconds of game time for which the logo shows.

  bool logoStarted = false;
  bool soundStarted = false;

  BIND_FIELDS(logoObject, animatedImage, audioSource, delay)
};

}  // namespace pelmora
