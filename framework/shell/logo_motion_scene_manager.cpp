#include "framework/shell/logo_motion_scene_manager.h"

#include "engine/ui/vector_image.h"
#include "framework/audio/audio_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/timing/time_scale_manager.h"

namespace pelmora {

// The scale outlasts the scene, and the game's offline dialog may have stopped it just before this scene was loaded
// (an account recovery's answer that came back as the connection dropped). The logo, and all that follows it, runs on
// game time; this scene asks for the connection with its own retry button.
void LogoMotionSceneManager::OnWake() { Locate<TimeScaleManager>()->TrueTimeScale(); }

// The game has no splash of the engine's own to wait for, so the logo starts at the first step. The frame rate is
// the engine's fixed 60 in every scene.
void LogoMotionSceneManager::OnPhysicsStep() {
  if (logoStarted && !soundStarted) {
    soundStarted = true;
    if (AudioManager::instance) AudioManager::instance->PlaySound(*audioSource);
  }
  if (logoStarted) return;
  logoStarted = true;
  logoObject->SetActive(true);
  animatedImage->Play();
  Start(EndLogo());
}

Routine LogoMotionSceneManager::EndLogo() {
  co_await Seconds(delay);
  logoObject->SetActive(false);
  OnEndLogoMotion.Raise();
}

}  // namespace pelmora
