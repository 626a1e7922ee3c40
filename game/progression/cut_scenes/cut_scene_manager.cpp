/*
 * Turns a purchase into a cut scene. CheckShowCutScene puts the scene's type in a waiting line and
 * asks the action queue for one turn; Play hides the interface, holds the player and creates the
 * scene; OnEndCutScene plays the next one or gives everything back. Once the turn has come, the
 * front of the line is the scene that is playing, and isPlaying stays true from the request until
 * the line is empty.
 */
#include "game/progression/cut_scenes/cut_scene_manager.h"

#include <utility>

#include "framework/registry/service_locator.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/game_manager.h"
#include "game/progression/buildings/building_place.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/progression/cut_scenes/cut_scene.h"
#include "game/simulation/player/player.h"

namespace pelmora {
namespace {

constexpr float kPlayerHeading = -135;  ///< Degrees about y: toward the camera.

}  // namespace

void CutSceneManager::OnWake() {
  player = Locate<Player>();
  buildingPlaceManager = Locate<BuildingPlaceManager>();
  gameActionsManager = Locate<GameActionsManager>();
  buildingPlaceManager->OnBuildingPlacePurchased.Add(this, &CutSceneManager::CheckShowCutScene);
  Locate<CameraManager>()->SetCutSceneTransform(*openingGymCutSceneTransform);
}

// The scenes share one turn of the action queue: one bought while another waits for the turn or plays is played
// after it, in the same turn, and not lost.
void CutSceneManager::CheckShowCutScene(BuildingPlace& place) {
  for (const CutSceneInfo& info : cutSceneInfos) {
    if (info.buildingPlace != &place) continue;
    // Added before the flag is tested, so a scene bought during another one is in the line when
    // that one ends.
    waiting.push_back(info.cutSceneType);
    if (std::exchange(isPlaying, true)) return;
    gameActionReference.OnStartAction = {this, [this] { Play(waiting.front()); }};
    gameActionsManager->AddGameAction(gameActionReference, true);
    return;
  }
}

void CutSceneManager::Play(CutSceneType type) {
  Locate<GameManager>()->MainUI->SetActive(false);
  player->ForceTask(true);
  player->SetRotate(kPlayerHeading);

  const Template& made = type == CutSceneType::OpeningGym ? openingGymCutSceneTemplate : startIdeaCutSceneTemplate;
  CutScene& scene = made.Create(*player->StickMan).Get<CutScene>();
  (type == CutSceneType::OpeningGym ? openingGymCutScene : startIdeaCutScene) = scene;
  scene.OnEndCuScene.Add(this, &CutSceneManager::OnEndCutScene);
}

void CutSceneManager::OnEndCutScene() {
  // Taken off at the end, not at the start. With StartIdea and OpeningGym in line, the end of
  // StartIdea leaves OpeningGym, which plays without giving up the turn.
  if (!waiting.empty()) waiting.pop_front();
  if (!waiting.empty()) return Play(waiting.front());
  player->ForceTask(false);
  Locate<GameManager>()->MainUI->SetActive(true);
  isPlaying = false;
  gameActionReference.End();
}

void CutSceneReference::OnWake() { Locate<CutSceneManager>()->SetCutSceneInfos(cutSceneInfos); }

}  // namespace pelmora
