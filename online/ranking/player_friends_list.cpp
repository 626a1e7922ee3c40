/*
 * Asks the server for the player's friends and builds one row for each from a template. OpenDialog
 * only clears the old rows and sends the request; OnSuccess fills everything and then shows the
 * dialog, while a refusal or a failure closes it. The rows live in _friendItemReferences, which
 * RemoveRows must empty before a new set is built.
 */
#include "online/ranking/player_friends_list.h"

#include "engine/ui/label.h"
#include "framework/device/analytics_manager.h"
#include "framework/device/keslin_android_helper.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/toasts/toast_manager.h"
#include "online/server/server_manager.h"
#include "platform/device.h"

namespace pelmora {

void PlayerFriendsList::OnWake() { referralCodeText->SetText(SaveManager::Load(SaveManager::ReferralCode, "")); }

// The list is cleared together with the objects, so it holds no reference to a destroyed row.
void PlayerFriendsList::RemoveRows() {
  for (auto row = _friendItemReferences.rbegin(); row != _friendItemReferences.rend(); ++row) (*row)->Self().Destroy();
  _friendItemReferences.clear();
}

void PlayerFriendsList::OpenDialog() {
  // Offline, the old rows stay as they are and no request is sent.
  if (!KeslinAndroidHelper::instance->IsPlayerOnline()) {
    ToastManager::instance->PlayToast(ToastTextType::NoInternet);
    return;
  }
  if (!serverManager) serverManager = Locate<ServerManager>();
  RemoveRows();
  noFriends->SetActive(true);
  serverManager->GetFriendsList({this, &PlayerFriendsList::OnSuccess}, {this, [this](int) { CloseDialog(); }},
                                {this, &PlayerFriendsList::CloseDialog});
}

void PlayerFriendsList::OnSuccess(const FriendsList& list) {
  // Cleared here as well as in OpenDialog: if two requests are answered, the second would
  // otherwise add its rows below the first's.
  RemoveRows();
  const std::vector<Asset<AvatarInfo>>& avatars = avatarsInfo->avatarsInfo;
  for (int index = 0; index < Count(list.friendsList); ++index) {
    const FriendDetails& details = list.friendsList[index];
    // The server gives a friend's avatar as its place in the list; one outside it shows as the default.
    const bool known = details.avatarId >= 0 && details.avatarId < Count(avatars);
    const Asset<engine::Sprite> avatar = known ? avatars[details.avatarId]->sprite : avatarsInfo->DefaultSprite();
    auto& row = itemTemplate.Create(*context).Get<FriendItemReference>();
    row.Init(details, avatar, index);
    _friendItemReferences.push_back(row);
  }
  dialog->SetActive(true);
  // The server's own count, not the number of rows built above.
  friendsCountText->SetText(std::to_string(list.friendsCount));
  noFriends->SetActive(list.friendsList.empty());
  referralCodeText->SetText(SaveManager::Load(SaveManager::ReferralCode, ""));
  rewardAmount->SetText(ToGroupedFormat(ServerManager::PlayerServerData->referralReward));
  AnalyticsManager::instance->Custom("Open_Friends");
}

void PlayerFriendsList::CopyReferralCode() {
  Service<platform::Device>().handset.CopyToClipboard(SaveManager::Load(SaveManager::ReferralCode, ""));
  ToastManager::instance->PlayToast(copiedText.Text());
}

}  // namespace pelmora
