#pragma once

#include "framework/actions/game_actions_manager.h"

namespace engine {
class Image;
}

namespace pelmora {

class CityManager;
struct CityInfo;
class PlayerLevelManager;
class RatingDialog;

/// The game scene's own odds and ends: the heads-up display and its money icon, the guide button of
/// the first levels, what only the region-bound edition shows, and the request for a rating after level-ups.
class GameManager : public Component {
 public:
  // The tags that trigger zones and counters tell people apart by.
  static constexpr std::string_view PlayerTag = "Player";
  static constexpr std::string_view RobberTag = "Robber";
  static constexpr std::string_view CustomerTag = "Customer";
  static constexpr std::string_view SpecialCustomerTag = "SpecialCustomer";
  static constexpr std::string_view WorkerTag = "Worker";

  static constexpr int kLastLevelWithGuide = 3;  ///< From 0, as the level manager counts.
  static constexpr int kFirstLevelToAskRating = 2;

  /// The root of the heads-up display, which cut scenes hide.
  Ref<Object> MainUI;

 private:
  void OnWake() override;
  void OnFirstRun() override;

  void CheckGuideButton();
  void CheckRating();

  OptionalRef<Object> guideUiButton;  ///< Shown in the first levels of the first city.
  Asset<CityInfo> map1CityInfo;
  Ref<RatingDialog> ratingDialog;
  Ref<engine::Image> moneyImage;
  std::vector<Ref<Object>> enUI;  ///< Shown only in the region-bound edition.

  Ref<PlayerLevelManager> playerLevelManager;
  Ref<GameActionsManager> gameActionsManager;
  Ref<CityManager> _cityManager;
  GameActionReference gameActionReference{GameActionType::OpenDialog};
  bool ratingIsQueued = false;  ///< Queued or showing; a later level-up does not queue it twice.

  BIND_FIELDS(MainUI, guideUiButton, map1CityInfo, ratingDialog, moneyImage, enUI)
};

}  // namespace pelmora
