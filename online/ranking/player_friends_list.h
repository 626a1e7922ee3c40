#pragma once

#include "engine/text/localized_string.h"
#include "online/profile/avatar_info.h"
#include "online/ranking/friend_item_reference.h"

namespace pelmora {

class ServerManager;

/// The friends whom the player brought in with the referral code: each with brand coins and whether they finished
/// registering, how many they are, the reward earned by them, and the code to copy and share.
class PlayerFriendsList : public Component {
 public:
  /// Asks for the list; the dialog shows once it is in.
  void OpenDialog();
  void CloseDialog() { dialog->SetActive(false); }
  void CopyReferralCode();

  bool IsOpen() const { return dialog->IsActive(); }

 private:
  void OnWake() override;
  void OnSuccess(const FriendsList& list);
  void RemoveRows();

  Ref<Object> dialog;
  Template itemTemplate;
  Ref<Object> context;
  Ref<Object> noFriends;
  Asset<pelmora::AvatarsInfo> avatarsInfo;
  Ref<engine::Label> friendsCountText;
  Ref<engine::Label> referralCodeText;
  Ref<engine::Label> rewardAmount;
  engine::LocalizedString copiedText;  ///< The toast that tells that the code is on the clipboard.
  std::vector<Ref<FriendItemReference>> _friendItemReferences;
  Ref<ServerManager> serverManager;

  BIND_FIELDS(dialog, itemTemplate, context, noFriends, avatarsInfo, friendsCountText, referralCodeText, rewardAmount,
              copiedText)
  BIND_METHODS(OpenDialog, CloseDialog, CopyReferralCode)
};

}  // namespace pelmora
