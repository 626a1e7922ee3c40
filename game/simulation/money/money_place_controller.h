#pragma once

#include "engine/motion/tween.h"
#include "framework/vocabulary.h"
#include "game/simulation/storages/player_license_type.h"

namespace engine {
class Model;
}

namespace pelmora {

class MoneyManager;
class PlayerEnterController;
class PositionController;

/// A pile of bills. The player collects an income pile (`CanGet`) by walking onto it, and fills a deposit pile
/// (`CanAdd`) by standing on it.
class MoneyPlaceController : public Component {
 public:
  /// Answers what did not fit into a limited pile.
  int AddMoney(int count, bool applyProfit);
  void GetMoney(int count);

  /// Forgets the player, for a pile that is about to be switched off.
  void Disable();

  int RemainingCapacity() const { return SaturatingSubtract(Capacity, MoneyCount); }
  bool IsFull() const { return limited && MoneyCount >= Capacity; }

  int Capacity = 0;
  int MoneyCount = 0;

  Event<> OnGetMoney;
  Event<> OnAddMoney;

 private:
  void OnBound() override;
  void OnWake() override;
  void OnFirstRun() override;

  void OnChangeState(bool entered);
  void EndDeposit();
  void ResizeStacks();
  void HideEmptyStacks();

  PlayerLicenseType playerLicenseType = PlayerLicenseType::CanGet;
  bool limited = false;
  Ref<PositionController> positionController;
  Ref<PlayerEnterController> playerEnterController;
  std::vector<Ref<Object>> monies;  ///< The stacks. The first one's y scale is the height of one bill.
  std::vector<Ref<engine::Model>> moniesMesh;
  Vec3 moneySize = kOne;
  std::vector<engine::Tween> animationTween;
  bool active = false;  ///< The player has started a deposit here.

  BIND_FIELDS(playerLicenseType, limited, Capacity, MoneyCount, positionController, playerEnterController, monies,
              moniesMesh)
};

}  // namespace pelmora
