#pragma once

#include "framework/actions/game_actions_manager.h"
#include "game/progression/tutorial/tutorial_info.h"

namespace engine {
class Label;
class Pop;
}  // namespace engine

namespace pelmora {

class ArrowLineManager;
class BuildingPlaceManager;
class CameraManager;
class Player;

/// Runs a city's tutorial: one step at a time, each with its text, an arrow in the world and a guide line, and saves
/// how far each city has come, so that each city's tutorial runs once.
class FirstTutorialManager : public Component {
 public:
  /// Starts or resumes the active city's tutorial. The city hands over its steps when it first runs.
  void SetTutorialInfos(std::vector<TutorialInfo> infos);

  void OnPurchasePlace(BuildingPlace& place);
  void OnCurrentTutorialFinished();

  /// A tutorial runs in this city, and one of its steps is shown.
  bool TutorialInitialized() const { return tutorialInitialized; }
  bool TutorialActive() const { return tutorialActive; }
  int TutorialIndex() const { return tutorialData.tutorialIndex; }
  bool TutorialCompleted() const { return tutorialData.tutorialCompleted; }

  /// Nothing is left to show in this city: its tutorial is over, or it has none.
  bool TutorialDone() const { return tutorialData.tutorialCompleted || !tutorialInitialized; }

  /// The step being shown or awaited; none once the tutorial is over.
  const TutorialInfo* CurrentStep() const;

 private:
  void OnWake() override;

  void ConvertOldSaves();
  void SetTutorial();
  void Wait(TutorialInfo& step);
  void Show(const TutorialInfo& step);
  void Leave(TutorialInfo& step);
  void NextTutorial(const TutorialInfo& finished);
  OptionalRef<Object> PlaceAfterTour(const TutorialInfo& finished) const;
  void ShowCameraPlace(Ref<Object> place);
  void SaveProgress();

  Ref<Object> tutorialUI;  ///< The text panel.
  Ref<engine::Label> descriptionText;
  Ref<Object> worldArrow;
  OptionalRef<engine::Pop> showAnimation;

  Ref<ArrowLineManager> arrowLineManager;
  Ref<Player> player;
  Ref<BuildingPlaceManager> buildingPlaceManager;
  Ref<CameraManager> cameraManager;
  Ref<GameActionsManager> gameActionsManager;

  std::vector<TutorialInfo> tutorialInfos;
  bool tutorialInitialized = false;
  bool tutorialActive = false;
  bool canNotCheckIf = false;               ///< The last step was found done at once: do not wait for a tour.
  OptionalRef<BuildingPlace> awaitedPlace;  ///< Subscribed to until this step is bought.
  TutorialData tutorialData;
  GameActionReference gameActionReference{GameActionType::Tutorial};

  BIND_FIELDS(tutorialUI, descriptionText, worldArrow, showAnimation)
};

/// Hands the city's tutorial steps to the tutorial when it first runs.
class FirstTutorialReference : public Component {
 private:
  void OnFirstRun() override;

  std::vector<TutorialInfo> tutorialInfos;

  BIND_FIELDS(tutorialInfos)
};

}  // namespace pelmora
