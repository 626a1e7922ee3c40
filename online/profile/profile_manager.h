#pragma once

#include "engine/text/localized_string.h"
#include "online/profile/avatar_info.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

class EditAvatarDialog;
class EditNameDialog;
class PlayerFriendsList;
class ServerManager;

/// The profile of the region-bound edition: the player's server account (name, avatar, phone, brand coins, whether
/// the account is complete, the referral code to share), and the ways to its avatar, name and friends dialogs. It also
/// keeps every view of the player's avatar and name in the scene up to date.
class ProfileManager : public Component {
 public:
  void OpenProfile();
  void CloseDialog();
  void CopyReferralCode();
  void OnClickFriendsList();
  void SetAvatarDialogInfo();
  void OnPlayerDataLoaded();

  bool IsOpen() const { return profileDialog->IsActive(); }

 private:
  void OnWake() override;
  void OnDestroy() override;

  Asset<pelmora::AvatarsInfo> avatarsInfo;
  Ref<Object> profileDialog;
  Ref<EditAvatarDialog> editAvatarDialog;
  Ref<EditNameDialog> editNameDialog;
  std::vector<Ref<engine::Image>> playerAvatar;
  std::vector<Ref<engine::Label>> playerName;
  Ref<engine::Label> phoneNumber;
  Ref<engine::Label> referralCodeText;
  Ref<engine::Label> vantrelScoreAmountText;
  Ref<Object> warningNoConnectedToAccountObject;
  Ref<Object> connectedToAccountObject;
  Ref<Object> connectToAccountButtonObject;
  Ref<PlayerFriendsList> playerFriendsList;
  engine::LocalizedString copiedText;  ///< The toast that tells that the code is on the clipboard.
  Ref<ServerManager> serverManager;

  BIND_FIELDS(avatarsInfo, profileDialog, editAvatarDialog, editNameDialog, playerAvatar, playerName, phoneNumber,
              referralCodeText, vantrelScoreAmountText, warningNoConnectedToAccountObject, connectedToAccountObject,
              connectToAccountButtonObject, playerFriendsList, copiedText)
  BIND_METHODS(OpenProfile, CloseDialog, CopyReferralCode, OnClickFriendsList)
};

}  // namespace pelmora
