#include "game/progression/shop/shop_dialog_free_reward.h"

#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "framework/progress/game_data_loader.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "game/progression/shop/fix_server_time_bug.h"
#include "online/server/network_connection_system.h"

namespace pelmora {
namespace {

constexpr int64_t kSecondsPerSkip = 1800;

}  // namespace

int64_t ShopDialogFreeReward::SkipPrice(int64_t secondsLeft) {
  return secondsLeft <= kSecondsPerSkip - 1 ? 1 : secondsLeft / kSecondsPerSkip;
}

int ShopDialogFreeReward::ItemIndex() const {
  if (dialogFreeRewardItems.empty()) return 0;
  return static_cast<int>(dayIndex % Count(dialogFreeRewardItems));
}

void ShopDialogFreeReward::OnWake() {
  propertiesManager = Locate<PropertiesManager>();
  // A count of rewards claimed below 0 names no reward of the cycle: the cycle starts again at its first.
  dayIndex = SaveManager::Load(SaveManager::ShopFreeRewardDayIndex, int64_t{0}, SaveManager::NoneBelowZero<int64_t>);
  nextTime = SaveManager::Load<int64_t>(SaveManager::ShopFreeRewardNextTime, 0);
  for (const Ref<ShopDialogFreeRewardItem>& item : dialogFreeRewardItems) item->Initialize();
  timeCounterSystem.OnTimeChange.Add(this, &ShopDialogFreeReward::OnChangeTime);
  // A request that something else cancels would otherwise leave the panel waiting for good.
  NetworkConnectionSystem::OnCanceledConnection().Add(this, [this] {
    if (connectToServer) OnTimeFailed();
  });
  Refresh(false);
}

void ShopDialogFreeReward::ConnectToServer() {
  if (connectToServer) return;
  connectToServer = true;
  connectToServerObject->SetActive(true);
  connectFailToServerObject->SetActive(false);
  NetworkConnectionSystem::ConnectToApi(NetworkConnectionSystem::GET_TIME_API,
                                        {this, &ShopDialogFreeReward::OnTimeFailed},
                                        {this, &ShopDialogFreeReward::OnTimeAnswer}, true);
}

void ShopDialogFreeReward::OnTimeAnswer(const std::string& answer) {
  const int64_t serverNow = FixServerTimeBug::Fix(answer);
  // Such an answer tells no time: counting from it would make the reward due at a moment of its own making.
  if (serverNow == FixServerTimeBug::kFailed) return OnTimeFailed();
  connectToServer = false;
  connectToServerObject->SetActive(false);
  connectFailToServerObject->SetActive(false);
  SetTime(serverNow);
}

void ShopDialogFreeReward::OnTimeFailed() {
  connectToServer = false;
  connectToServerObject->SetActive(false);
  connectFailToServerObject->SetActive(true);
}

void ShopDialogFreeReward::SetTime(int64_t serverNow) {
  if (nextTime <= 0) {
    if (SaveManager::Load<bool>(SaveManager::ClaimedFirstShopFreeReward, false)) {
      nextTime = SaturatingAdd(serverNow, kRefreshSeconds);
      SaveManager::Save(SaveManager::ShopFreeRewardNextTime, nextTime);
    } else {
      nextTime = serverNow;  // The first reward is ready at once.
      SaveManager::SaveTogether([this] {
        SaveManager::Save(SaveManager::ShopFreeRewardNextTime, nextTime);
        SaveManager::Save(SaveManager::ClaimedFirstShopFreeReward, true);
      });
    }
  } else if (nextTime - kRefreshSeconds > serverNow) {
    // No claim schedules a reward more than one wait ahead: such a time was never written by this game, and waiting
    // for it would hide the reward for good.
    SaveManager::TellMended(SaveManager::ShopFreeRewardNextTime, "", platform::Taken::Nearest);
    nextTime = serverNow;
    SaveManager::Save(SaveManager::ShopFreeRewardNextTime, nextTime);
  }
  const int64_t stored = SaveManager::Load<int64_t>(SaveManager::ShopFreeRewardNextTime, nextTime);
  timeCounterSystem.Timer(SaturatingSubtract(stored, serverNow), 1);
  Refresh(timeCounterSystem.CurrentTime <= 0);
}

void ShopDialogFreeReward::OnChangeTime(int64_t time) {
  timerText->SetText(TimeToString(std::max<int64_t>(time, 0)));
  if (skipPriceText) skipPriceText->SetText(ToKMBFormat(SkipPrice(time)));
  if (time <= 0) Refresh(true);
}

void ShopDialogFreeReward::Refresh(bool ready) {
  isReady = ready;
  for (const Ref<Object>& shown : notReadyRewardObjects) shown->SetActive(!ready);
  for (const Ref<Object>& shown : readyRewardObjects) shown->SetActive(ready);
  const int current = ItemIndex();
  for (int i = 0; i < Count(dialogFreeRewardItems); ++i) {
    RewardState state = RewardState::Progressing;
    if (i < current) state = RewardState::Claimed;
    if (i == current && ready) state = RewardState::ReadyForClaim;
    dialogFreeRewardItems[i]->Refresh(state);
  }
}

void ShopDialogFreeReward::OnClickClaimReward() {
  // Only a reward that is ready pays, and only once: the panel turns before anything is paid.
  if (!isReady || dialogFreeRewardItems.empty()) return;
  const Ref<ShopDialogFreeRewardItem> item = dialogFreeRewardItems[ItemIndex()];
  nextTime = -1;
  dayIndex = SaturatingAdd(dayIndex, int64_t{1});
  timeCounterSystem.Stop();
  Refresh(false);
  timerText->SetText(TimeToString(kRefreshSeconds));

  SaveManager::SaveTogether([&] {
    for (const RewardData& reward : item->RewardsInfo) {
      if (reward.rewardType == RewardType::Property) propertiesManager->AddProperty(reward.propertyType, reward.Amount);
    }
    SaveManager::Save(SaveManager::ShopFreeRewardNextTime, nextTime);
    SaveManager::Save(SaveManager::ShopFreeRewardDayIndex, dayIndex);
    propertiesManager->WriteToStore();
    if (GameDataLoader::current) GameDataLoader::current->SaveData();
  });
  ConnectToServer();
}

void ShopDialogFreeReward::OnClickSkipTime() {
  if (!timeCounterSystem.IsActive()) return;
  nextTime = SaturatingSubtract(nextTime, timeCounterSystem.CurrentTime);
  SaveManager::Save(SaveManager::ShopFreeRewardNextTime, nextTime);
  timeCounterSystem.Stop();
  const int64_t price = SkipPrice(timeCounterSystem.CurrentTime);
  OnChangeTime(0);
  if (skipPriceText) skipPriceText->SetText(ToKMBFormat(price));
}

}  // namespace pelmora
