/*
 * Fills the profile panel, and the avatar and name views bound to it, from two sources: the
 * account data held by ServerManager and the values kept in SaveManager. OnWake subscribes to the
 * server's load event and to both edit dialogs, and also paints once by hand. From then on an
 * event repaints only its own half, while OpenProfile repaints both. OnDestroy takes the
 * subscriptions back.
 */
#include "online/profile/profile_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/device/analytics_manager.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/toasts/toast_manager.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "online/profile/edit_avatar_dialog.h"
#include "online/profile/edit_name_dialog.h"
#include "online/ranking/player_friends_list.h"
#include "online/server/network_connection_system.h"
#include "online/server/server_manager.h"
#include "platform/device.h"

namespace pelmora {

void ProfileManager::OnWake() {
  serverManager = Locate<ServerManager>();
  serverManager->OnPlayerDataLoaded.Add(this, &ProfileManager::OnPlayerDataLoaded);
  // Called by hand so that the labels do not wait for the next load to be filled.
  OnPlayerDataLoaded();
  editAvatarDialog->OnChangeAvatar.Add(this, &ProfileManager::SetAvatarDialogInfo);
  editNameDialog->OnChangeName.Add(this, &ProfileManager::SetAvatarDialogInfo);
  SetAvatarDialogInfo();
  // Hands over a callback that ends in playerFriendsList->OpenDialog(), by way of
  // OnClickFriendsList.
  Locate<NotEnoughItem_Dialog>()->SetFriendsListOpener({this, &ProfileManager::OnClickFriendsList});
}

// Each reference is tested on its own, so an empty one does not keep the others from being
// unsubscribed.
void ProfileManager::OnDestroy() {
  if (serverManager) serverManager->OnPlayerDataLoaded.Remove(this, &ProfileManager::OnPlayerDataLoaded);
  if (editAvatarDialog) editAvatarDialog->OnChangeAvatar.Remove(this, &ProfileManager::SetAvatarDialogInfo);
  if (editNameDialog) editNameDialog->OnChangeName.Remove(this, &ProfileManager::SetAvatarDialogInfo);
}

void ProfileManager::OnPlayerDataLoaded() {
  const PlayerServerData& account = *ServerManager::PlayerServerData;
  // Both parts are needed: a confirmed account (authDone 1) whose age is still 0 shows the warning
  // and the connect button.
  const bool complete = account.authDone == 1 && account.age > 0;
  warningNoConnectedToAccountObject->SetActive(!complete);
  connectToAccountButtonObject->SetActive(!complete);
  connectedToAccountObject->SetActive(complete);
  vantrelScoreAmountText->SetText(ToGroupedFormat(account.starCoins));
  phoneNumber->SetText(account.mobile);
  referralCodeText->SetText(SaveManager::Load(SaveManager::ReferralCode, ""));
}

void ProfileManager::SetAvatarDialogInfo() {
  // With no avatar saved yet, the default id is looked up instead.
  const int id = SaveManager::Load<int>(SaveManager::PLAYER_AVATAR_ID, avatarsInfo->DefaultId());
  // An avatar that this game does not know shows as the default one.
  if (const Asset<engine::Sprite> sprite = avatarsInfo->SpriteOf(id)) {
    for (const Ref<engine::Image>& image : playerAvatar) image->SetSprite(sprite);
  }
  // With no name saved, the labels are emptied.
  const std::string name = SaveManager::Load(SaveManager::PLAYER_NAME, "");
  for (const Ref<engine::Label>& label : playerName) label->SetText(name);
}

void ProfileManager::OpenProfile() {
  profileDialog->SetActive(true);
  SetAvatarDialogInfo();
  OnPlayerDataLoaded();
  AnalyticsManager::instance->Custom("Open_Profile");
}

void ProfileManager::CloseDialog() {
  NetworkConnectionSystem::CanceledConnectToApi();
  profileDialog->SetActive(false);
}

void ProfileManager::CopyReferralCode() {
  Service<platform::Device>().handset.CopyToClipboard(SaveManager::Load(SaveManager::ReferralCode, ""));
  ToastManager::instance->PlayToast(copiedText.Text());
}

void ProfileManager::OnClickFriendsList() { playerFriendsList->OpenDialog(); }

}  // namespace pelmora
