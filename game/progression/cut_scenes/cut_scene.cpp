/*
 * Switches the camera to its cut-scene pose and back around one scene's animation.
 */
#include "game/progression/cut_scenes/cut_scene.h"

#include "framework/registry/service_locator.h"
#include "framework/shell/camera_manager.h"
#include "game/simulation/player/player.h"

namespace pelmora {

Ref<CameraManager> CutScene::Camera() const { return Locate<CameraManager>(); }

void CutScene::ShowCutScene() { Camera()->SetCameraSetting(CameraSettingsType::CutScene, true); }

// The camera goes back before the event, because a listener may start the next scene, whose pose
// must not be undone. Destroy comes last, since the event belongs to this object.
void CutScene::EndCutScene() {
  Camera()->SetCameraSetting(CameraSettingsType::Default, true);
  OnEndCuScene.Raise();
  Self().Destroy();
}

void OpeningGymCutScene::ShowCutScene() {
  CutScene::ShowCutScene();
  const CameraManager::CameraSettings pose = Camera()->GetCameraSetting(CameraSettingsType::CutScene);
  if (pose.transform) Locate<Player>()->SetRotate(pose.transform->Position());
}

}  // namespace pelmora
