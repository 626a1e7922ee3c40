#include "game/progression/level/player_level_manager.h"

#include <algorithm>
#include <utility>

#include "engine/ui/label.h"
#include "framework/device/analytics_manager.h"
#include "framework/progress/game_data_loader.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/property_item_particle_animation_manager.h"
#include "framework/widgets/progress_bar.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/progression/cities/city_controller.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

constexpr int kStarsPerXp = 3;
constexpr float kBarSeconds = 1;

/// From the middle of the screen to their counter.
void FlyParticles(PropertyItemType type, int count) {
  Locate<PropertyItemParticleAnimationManager>()->PlayParticleAnimation(type, count, kZero, kZero, true, {});
}

}  // namespace

void PlayerLevelManager::Initialize() {
  const Ref<CityController> city = Locate<CityController>();
  levelUpRewardInfo = city->levelUpRewardInfo;
  playerLevelInfo = city->playerLevelInfo;
  const MapData& saved = *GameDataLoader::current->GetData();
  const int stepCount = Count(Locate<BuildingPlaceManager>()->BuildingPlaceInfos());
  PLayerXp = saved.mapCompleted ? stepCount * BuildingPlaceManager::kXpForStep : saved.playerXp;
  RefreshUi(false);
  // Once the buildings stand, so that a reward paid at once is saved.
  Locate<BuildingPlaceManager>()->WhenLoaded({this, &PlayerLevelManager::OfferRewardsOwed});
}

std::vector<int>& PlayerLevelManager::RewardsOwed() {
  return GameDataLoader::current->currentMapData->levelRewardsOwed;
}

// A game that ended before a claim owes the reward still. A debt that this city's table cannot pay, of a level that
// the experience has not reached, or a second one for the same level, comes only from a damaged save: it is dropped,
// rather than paid or left to fail at every start.
void PlayerLevelManager::OfferRewardsOwed() {
  const int rewardCount = levelUpRewardInfo ? Count(levelUpRewardInfo->rewardData) : 0;
  std::vector<int> payable;
  platform::Mends dropped(SaveManager::kPlacesNamed);
  const std::vector<int>& owed = RewardsOwed();
  for (size_t i = 0; i < owed.size(); ++i) {
    const int index = owed[i];
    if (index < 1 || index > rewardCount || index > PlayerLevelInfoIndex() ||
        std::ranges::find(payable, index) != payable.end()) {
      dropped.Add([i] { return fmt::format("{}.levelRewardsOwed.{}", GameDataLoader::current->CurrentCityPlace(), i); },
                  platform::Taken::Dropped);
      continue;
    }
    payable.push_back(index);
  }
  SaveManager::TellMended(SaveManager::GameData, dropped);
  RewardsOwed() = payable;

  for (const int index : payable) {
    const auto offers = [index](const std::unique_ptr<Gain>& gain) {
      return gain->isLevelUp && gain->levelIndex == index;
    };
    if (std::ranges::any_of(gains, offers)) continue;  // In the queue of this scene already.
    auto gain = std::make_unique<Gain>();
    gain->levelIndex = index;
    gain->isLevelUp = true;
    gain->restored = true;
    QueueGain(std::move(gain));
  }
}

int PlayerLevelManager::GetPlayerLevel() const {
  const auto isReached = [this](int threshold) { return PLayerXp >= threshold; };
  return static_cast<int>(std::ranges::count_if(playerLevelInfo->XpRequired, isReached));
}

int PlayerLevelManager::PlayerLevelInfoIndex() const {
  return std::min(GetPlayerLevel(), Count(playerLevelInfo->XpRequired) - 1);
}

int PlayerLevelManager::UnpaidLevelUps() const {
  return static_cast<int>(
      std::ranges::count_if(gains, [](const std::unique_ptr<Gain>& gain) { return gain->isLevelUp && !gain->paid; }));
}

bool PlayerLevelManager::AddXp(int xp) {
  const int indexBefore = PlayerLevelInfoIndex();
  PLayerXp = SaturatingAdd(PLayerXp, xp);
  RefreshUi(true);

  const bool isLevelUp = PlayerLevelInfoIndex() != indexBefore;
  auto gain = std::make_unique<Gain>();
  gain->xp = xp;
  gain->levelIndex = PlayerLevelInfoIndex();
  gain->isLevelUp = isLevelUp;
  // Owed from now on, in the record that the experience goes to: the next save holds both or neither.
  if (isLevelUp) RewardsOwed().push_back(gain->levelIndex);
  QueueGain(std::move(gain));
  return isLevelUp;
}

void PlayerLevelManager::QueueGain(std::unique_ptr<Gain> made) {
  Gain& gain = *gains.emplace_back(std::move(made));
  gain.OnStartAction = {this, [this, &gain] { StartGain(gain); }};
  Locate<GameActionsManager>()->AddGameAction(gain, true);  // The gain may be over, and gone, after this.
}

void PlayerLevelManager::StartGain(Gain& gain) {
  if (!gain.restored) FlyParticles(PropertyItemType::Star, SaturatingMultiply(gain.xp, kStarsPerXp));
  if (!gain.isLevelUp) {
    EndGain(gain);
    return OnAddXp.Raise();
  }
  const int level = gain.levelIndex;
  unclaimed = gain;
  RefreshUi(false);
  if (upgradePlayerDialog) upgradePlayerDialog->SetActive(true);
  // The level of a restored gain was reached, and told, in the run that reached it.
  if (!gain.restored) {
    OnLevelUp.Raise();
    AnalyticsManager::instance->StartLevel(level);
  }
  if (!upgradePlayerDialog) GiveTheRewards({}, {}, false);
}

void PlayerLevelManager::EndGain(Gain& gain) {
  gain.End();
  std::erase_if(gains, [&gain](const std::unique_ptr<Gain>& each) { return each.get() == &gain; });
}

void PlayerLevelManager::GiveTheRewards(Callback<> OnSuccess, Callback<> OnFail, bool twice) {
  if (!unclaimed) return OnFail();
  Gain& gain = *unclaimed;
  const int level = gain.levelIndex;
  const RewardData& reward = At(levelUpRewardInfo->rewardData, level - 1).rewardData;
  const int count = SaturatingMultiply(reward.Amount, twice ? 2 : 1);
  const bool isGems = reward.rewardType == RewardType::Gem;
  const auto reportGems = [level, count] {
    const std::string id = fmt::format("LevelUp_Level_Index_{}_City_Index_{}", level, GameDataLoader::ActiveCityId());
    AnalyticsManager::instance->ResourcesStatus(true, ResourceCurrency::Gem, count, ResourceType::Others, id);
  };

  // The server keeps the gems of the server-bound edition, and the claim stands until it has added them: a refusal
  // leaves the dialog open to be tried again, and the record owes them until the server's answer has come.
  if (isGems && ServerManager::LocalIp->iran) {
    const auto added = [this, claimed = unclaimed, level, count, reportGems, OnSuccess] {
      if (!claimed || unclaimed != claimed) return;  // Paid already, by an answer that came first.
      unclaimed = nullptr;
      claimed->paid = true;
      // The server's answer is applied after this call: the save that drops the debt waits for the gems it paid.
      paidByServer.push_back(level);
      Locate<ServerManager>()->OnPlayerDataLoaded.AddOnce(this, &PlayerLevelManager::SavePaidByServer);
      FlyParticles(PropertyItemType::Gem, count);
      OnSuccess();
      reportGems();
      EndGain(*claimed);
    };
    return Locate<ServerManager>()->PlayerEarnedGem(count, {this, added}, OnFail);
  }

  unclaimed = nullptr;
  gain.paid = true;
  Locate<PropertiesManager>()->AddProperty(isGems ? PropertyType::EnGem : reward.propertyType, count);
  SavePaid(level);
  FlyParticles(isGems ? PropertyItemType::Gem : PropertyItemType::Money, count);
  if (isGems) reportGems();
  // Success closes the dialog, which the next gain in the queue may open again.
  OnSuccess();
  EndGain(gain);
}

void PlayerLevelManager::SavePaidByServer() {
  Locate<ServerManager>()->OnPlayerDataLoaded.Remove(this, &PlayerLevelManager::SavePaidByServer);
  for (const int level : std::exchange(paidByServer, {})) SavePaid(level);
}

// The wallet and the record go in one commit, so that a crash can neither lose the reward nor pay it twice.
void PlayerLevelManager::SavePaid(int levelIndex) {
  std::vector<int>& owed = RewardsOwed();
  if (const auto paid = std::ranges::find(owed, levelIndex); paid != owed.end()) owed.erase(paid);
  GameDataLoader::current->SaveData();
}

void PlayerLevelManager::RefreshUi(bool withAnimation) {
  const int required = At(playerLevelInfo->XpRequired, PlayerLevelInfoIndex());
  if (levelText) levelText->SetText(std::to_string(GetPlayerLevel() + 1));
  if (xpText) xpText->SetText(MaxLevel() ? "Max" : fmt::format("{}/{}", PLayerXp, required));
  if (progressBar) {
    progressBar->Refresh(static_cast<float>(PLayerXp), static_cast<float>(required), withAnimation, kBarSeconds);
  }
}

}  // namespace pelmora
