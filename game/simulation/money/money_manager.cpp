/*
 * Transfers money between the wallet, which PropertiesManager holds, and piles in the world, with
 * the effects that go with it. Collecting takes a pile's whole amount at once, while the Deposit
 * routine pays through AddMoneyToPlace every 0.1 s. activeAddMoneyToPlace keeps a second deposit
 * from starting meanwhile, and playSound limits the tune to one for each unbroken run of payments.
 * Bills come from a pool that grows when all of them are in flight.
 */
#include "game/simulation/money/money_manager.h"

#include <algorithm>

#include "framework/audio/audio_manager.h"
#include "framework/device/vibration_manager.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/camera_manager.h"
#include "game/progression/cities/city_manager.h"
#include "game/progression/player_skins/player_skin_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/simulation/money/money_animation_item_reference.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/player/player.h"

namespace pelmora {
namespace {

constexpr int kInstalments = 5;
constexpr int64_t kLargestInstalment = 10'000;
constexpr float kInstalmentSeconds = 0.1f;

constexpr int kMostBills = 5;
constexpr float kSecondsBetweenBills = 0.05f;

constexpr float kTunePitches[] = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f};
constexpr float kNoteSeconds = 0.1f;

}  // namespace

void MoneyManager::OnWake() {
  player = Locate<Player>();
  propertiesManager = Locate<PropertiesManager>();
  moneyMaterial = Locate<CityManager>()->CurrentCityInfo()->MoneyModelMaterial;
  // Each of these three events leads to the same recalculation, so the profit is rebuilt from its
  // sources, not adjusted.
  Locate<UpgradePowerManager>()->OnUpgradePower.Add(this, &MoneyManager::GetUpgradesPowers);
  Locate<UpgradePowerManager>()->OnSetPower.Add(this, &MoneyManager::GetUpgradesPowers);
  Locate<PlayerSkinManager>()->OnChangePlayerSkin.Add(this, &MoneyManager::GetUpgradesPowers);
}

void MoneyManager::OnFirstRun() { GetUpgradesPowers(); }

void MoneyManager::GetUpgradesPowers() {
  profit = Locate<UpgradePowerManager>()->GetUpgradePower(UpgradeType::Profit) +
           Locate<PlayerSkinManager>()->GetSkinPower(UpgradeType::Profit);
}

void MoneyManager::GetMoneyFromPlace(MoneyPlaceController& pile) {
  // Copied first, because GetMoney brings MoneyCount down to zero while the animation and the
  // wallet still need the amount.
  const int amount = pile.MoneyCount;
  if (amount <= 0) return;
  pile.GetMoney(amount);
  PlayMoneyAnimation(amount, pile.Self(), player->Self());
  propertiesManager->AddProperty(PropertyType::Money, amount);
  AudioManager::instance->PlaySound2D(AudioGroupType::Money);
}

int MoneyManager::AddMoneyToPlace(int requested, int maxCount, Object& target) {
  const int64_t money = propertiesManager->GetProperty(PropertyType::Money);
  // The balance has 64 bits. Clamping it before the cast keeps it within int, and also caps one
  // instalment at 10,000.
  const int affordable = static_cast<int>(std::clamp<int64_t>(money, 0, kLargestInstalment));
  // With a total of 1,000, 150 requested and 90 in the wallet, the least of 150, 90 and 200 is
  // paid: 90. A total of 3 would divide to 0, hence the minimum of 1.
  const int amount = std::min({requested, affordable, std::max(1, maxCount / kInstalments)});
  if (amount <= 0) {
    Locate<ShopManager>()->ErrorNotEnough(CostType::Money);
    return 0;
  }
  propertiesManager->UseProperty(PropertyType::Money, amount);
  PlayMoneyAnimation(amount, player->Self(), target);
  return amount;
}

void MoneyManager::StartAddMoneyToPlaceAnimation(MoneyPlaceController& pile) {
  if (activeAddMoneyToPlace) return;
  activeAddMoneyToPlace = true;
  currentPlaceController = pile;
  deposit = Start(Deposit());
}

void MoneyManager::EndAddMoneyToPlaceAnimation() {
  deposit.Stop();
  activeAddMoneyToPlace = false;
  playSound = false;
}

Routine MoneyManager::Deposit() {
  // A local copy ties this run to its own pile, whatever currentPlaceController is set to later.
  const Ref<MoneyPlaceController> pile = currentPlaceController;
  while (pile->RemainingCapacity() > 0) {
    co_await Seconds(kInstalmentSeconds);
    if (player->IsMoving) {
      // Walking ends the run of payments, so the first one after the next stop plays the tune
      // again.
      playSound = false;
      continue;
    }
    const int paid = AddMoneyToPlace(pile->RemainingCapacity(), pile->Capacity, pile->Self());
    if (paid == 0) co_return EndAddMoneyToPlaceAnimation();
    if (!std::exchange(playSound, true)) PlayRisingTune();
    pile->AddMoney(paid, false);
    // Lets the next deposit start without an EndAddMoneyToPlaceAnimation call first.
    if (pile->IsFull()) activeAddMoneyToPlace = false;
  }
}

void MoneyManager::PlayRisingTune() { Start(RisingTune()); }

Routine MoneyManager::RisingTune() {
  for (const float pitch : kTunePitches) {
    AudioManager::instance->PlaySoundPitch(AudioGroupType::PurchaseProgress, pitch);
    co_await Seconds(kNoteSeconds);
  }
}

void MoneyManager::PlayMoneyAnimation(int count, Object& from, Object& to) {
  // Only the show is capped: a payment of 300 still flies 5 bills.
  Start(SetMoneyAnimation(std::clamp(count, 0, kMostBills), from, to));
}

Routine MoneyManager::SetMoneyAnimation(int count, Ref<Object> from, Ref<Object> to) {
  VibrationManager::Current->Vibration(HapticType::MediumImpact);
  // Both ends are tested again before each bill, since either may vanish during the wait.
  for (int i = 0; i < count && from && to; ++i) {
    FreeBill().Fly(from->Position(), Locate<CameraManager>()->GetRotateForLookAtCamera(), *to);
    co_await Seconds(kSecondsBetweenBills);
  }
}

// The bill must be flown before the next call. Until Fly sets isActive, the same one would be
// handed out again.
MoneyAnimationItemReference& MoneyManager::FreeBill() {
  for (const Ref<MoneyAnimationItemReference>& bill : moneyAnimations) {
    if (!bill->isActive) return *bill;
  }
  return *moneyAnimations.emplace_back(moneyTemplate.Create<MoneyAnimationItemReference>(Self()));
}

}  // namespace pelmora
