#pragma once

#include "engine/motion/tween.h"
#include "framework/vocabulary.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

class BuildingPlaceController;
class PlayerEnterController;

/// The spot on the floor where the player stands to pay for a build step.
class BuildingPlace : public Component {
 public:
  int64_t Remaining() const { return maxMoneyCount - CurrentMoneyCount; }
  bool PlayerEnter() const;

  void Initialize(BuildingPlaceController& building);
  void RefreshUI();
  void AddMoney(int64_t count);

  /// Marks it as bought in an earlier session.
  void Completed() { IsCompleted = true; }
  void Purchased();

  OptionalRef<Object> PlayerPlaceAfterPurchase;  ///< Where the player is sent, out of the new building's way.
  float BuildingRadius = 0;                      ///< Of what is built here, for the burst and the player; 0 is none.
  Ref<engine::Image> MoneyImage;
  int64_t maxMoneyCount = 0;  ///< The price; the step's own unless above 0.

  int64_t CurrentMoneyCount = 0;  ///< Paid so far.
  bool IsCompleted = false;
  Ref<BuildingPlaceController> buildingPlaceController;  ///< The building that has a level bought here, if any.

  Event<> OnBuildingPurchased;

 private:
  void OnWake() override;
  void OnEnable() override;

  void OnChangeState(bool playerIsInside);

  Ref<PlayerEnterController> playerEnterController;
  Ref<engine::Image> progressBar;
  Ref<engine::Label> remainingText;
  engine::Tween tween;

  BIND_FIELDS(PlayerPlaceAfterPurchase, playerEnterController, progressBar, MoneyImage, remainingText, maxMoneyCount,
              BuildingRadius)
};

}  // namespace pelmora
