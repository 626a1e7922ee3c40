#pragma once

#include <map>

#include "online/profile/avatar_item_reference.h"

namespace pelmora {

class ServerManager;

/// The avatar picker of the profile: a bought avatar is chosen and saved on the server, one not yet bought is offered
/// in the buy panel for its price. Bought avatars stay bought.
class EditAvatarDialog : public Component {
 public:
  void OpenEditProfile();
  void OnClickSave();
  void OnClickBuyAvatar();
  void OnClickCloseDialog() { dialog->SetActive(false); }
  /// Hides the buy panel alone.
  void OnClickCloseBuy() { purchaseDialog->SetActive(false); }
  void OnSelectAvatar(AvatarItemReference& tile);

  bool IsOpen() const { return dialog->IsActive(); }

  Event<> OnChangeAvatar;

 private:
  void OnWake() override;
  void MarkBought(AvatarItemReference& tile);

  Ref<Object> dialog;
  Ref<Object> purchaseDialog;
  OptionalRef<AvatarItemReference> selectedAvatarItemReference;
  OptionalRef<AvatarItemReference> selectForBuyAvatarItemReference;
  std::map<int, bool> avatarPurchaseState;
  Asset<pelmora::AvatarsInfo> avatarsInfo;
  Ref<engine::Image> moneyImage;
  Ref<engine::Image> buyAvatarIcon;
  std::vector<ProductCostReference> productCostReferences;
  std::vector<Ref<AvatarItemReference>> avatars;

  BIND_FIELDS(dialog, purchaseDialog, avatarsInfo, moneyImage, buyAvatarIcon, productCostReferences, avatars)
  BIND_METHODS(OpenEditProfile, OnClickSave, OnClickBuyAvatar, OnClickCloseDialog, OnClickCloseBuy)
};

}  // namespace pelmora
