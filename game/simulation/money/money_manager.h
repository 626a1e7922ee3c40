#pragma once

#include "framework/vocabulary.h"

namespace engine {
struct Material;
}

namespace pelmora {

class MoneyAnimationItemReference;
class MoneyPlaceController;
class Player;
class PropertiesManager;

/// Moves money between the wallet and the world, with flying bills and their sounds.
class MoneyManager : public Component {
 public:
  /// Empties the pile into the wallet.
  void GetMoneyFromPlace(MoneyPlaceController& pile);

  /// Pays one instalment towards a total of `maxCount`: a fifth of it, but at least 1, and no more than is `requested`
  /// or in the wallet. Answers what was paid; when that is nothing, the money counter flashes.
  int AddMoneyToPlace(int requested, int maxCount, Object& target);

  /// Flies up to five bills.
  void PlayMoneyAnimation(int count, Object& from, Object& to);

  /// Fills a deposit pile in instalments while the player stands still. One pile is served at a time.
  void StartAddMoneyToPlaceAnimation(MoneyPlaceController& pile);
  void EndAddMoneyToPlaceAnimation();

  /// Five rising notes that go with a run of instalments.
  void PlayRisingTune();

  void GetUpgradesPowers();

  float profit = 0;  ///< Added to each amount of income.
  Asset<engine::Material> moneyMaterial;

 private:
  void OnWake() override;
  void OnFirstRun() override;

  Routine Deposit();
  Routine RisingTune();
  Routine SetMoneyAnimation(int count, Ref<Object> from, Ref<Object> to);
  MoneyAnimationItemReference& FreeBill();

  Template moneyTemplate;  ///< A flying bill.
  Ref<Player> player;
  std::vector<Ref<MoneyAnimationItemReference>> moneyAnimations;
  Ref<PropertiesManager> propertiesManager;
  Ref<MoneyPlaceController> currentPlaceController;
  RoutineHandle deposit;
  bool activeAddMoneyToPlace = false;
  bool playSound = false;  ///< The tune has started in this run of instalments.

  BIND_FIELDS(moneyTemplate)
};

}  // namespace pelmora
