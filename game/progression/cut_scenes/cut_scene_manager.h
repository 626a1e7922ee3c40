#pragma once

#include <deque>

#include "framework/actions/game_actions_manager.h"

namespace pelmora {

class BuildingPlace;
class BuildingPlaceManager;
class CutScene;
class Player;

/// Plays a short scene when certain build steps are bought: the interface goes, the camera takes its cut-scene pose
/// and the scene's animation runs, and play comes back when it ends.
class CutSceneManager : public Component {
 public:
  enum class CutSceneType { StartIdea = 0, OpeningGym = 1 };

  /// Which step plays which scene.
  struct CutSceneInfo {
    CutSceneType cutSceneType = CutSceneType::StartIdea;
    Ref<BuildingPlace> buildingPlace;

    BIND_FIELDS(cutSceneType, buildingPlace)
  };

  /// Each city binds its own steps; it hands them over when it is made.
  void SetCutSceneInfos(std::vector<CutSceneInfo> infos) { cutSceneInfos = std::move(infos); }

  void CheckShowCutScene(BuildingPlace& place);
  void OnEndCutScene();

  /// A scene is queued or playing.
  bool IsPlaying() const { return isPlaying; }

 private:
  void OnWake() override;
  void Play(CutSceneType type);

  Ref<Object> openingGymCutSceneTransform;  ///< The camera's cut-scene pose.
  Template openingGymCutSceneTemplate;
  Template startIdeaCutSceneTemplate;
  std::vector<CutSceneInfo> cutSceneInfos;

  Ref<BuildingPlaceManager> buildingPlaceManager;
  Ref<Player> player;
  Ref<GameActionsManager> gameActionsManager;
  Ref<CutScene> startIdeaCutScene, openingGymCutScene;
  bool isPlaying = false;
  std::deque<CutSceneType> waiting;  ///< Bought and not yet over, the playing one first.
  GameActionReference gameActionReference{GameActionType::CutScene};

  BIND_FIELDS(openingGymCutSceneTransform, openingGymCutSceneTemplate, startIdeaCutSceneTemplate, cutSceneInfos)
};

/// Tells the cut scenes which of its city's steps play them.
class CutSceneReference : public Component {
 private:
  void OnWake() override;

  std::vector<CutSceneManager::CutSceneInfo> cutSceneInfos;

  BIND_FIELDS(cutSceneInfos)
};

}  // namespace pelmora
