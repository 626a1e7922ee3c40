#pragma once

#include "engine/text/localized_string.h"
#include "game/progression/shop/not_enough_item_item.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace pelmora {

/// Tells the player which currency they are short of and how much of it they have, and offers ways to get more. The
/// caller that opens it says what choosing a way does, as a rule closing its own dialog.
class NotEnoughItem_Dialog : public Component {
 public:
  /// How the dialog shows one currency.
  struct ItemInfo {
    CostType costType = CostType::Money;
    Asset<engine::Sprite> Sprite;
    std::string Name;  ///< Shown as it stands; empty to show the localised name.
    engine::LocalizedString localizedString;

    BIND_FIELDS(costType, Sprite, Name, localizedString)
  };

  /// Replaces the callback of an earlier opening, which is dropped.
  void Open(CostType costType, Callback<> onSelectOptions);

  // Each option row's button: what the option does, then the caller's callback, then the dialog closes.
  void OnClickGamePlay() { SelectOptions(); }
  void OnClickShop();
  /// Opens the friends list, from which the player shares the referral code that earns brand coins.
  void OnClickInvite();
  /// The missions, which pay in the currencies that the region-bound edition keeps on the server.
  void OnClickMissions();
  void SelectOptions();

  /// The online features live above the game, so they hand over how they open.
  void SetFriendsListOpener(Callback<> open) { openFriendsList = std::move(open); }
  void SetMissionsOpener(Callback<> open) { openMissions = std::move(open); }

  /// Closes without the caller's callback.
  void OnClickClose();

  bool IsOpen() const { return dialog->IsActive(); }

  /// The first entry for that currency; none when there is none.
  const ItemInfo* GetItemInfo(CostType costType) const;

 private:
  Ref<Object> dialog;
  Ref<engine::Image> itemIcon;
  Ref<engine::Label> itemNameText;
  Ref<engine::Label> itemCountText;
  std::vector<ItemInfo> itemInfos;
  std::vector<Ref<NotEnoughItem_Item>> notEnoughItemItems;
  Callback<> OnSelectOptions;
  Callback<> openFriendsList;
  Callback<> openMissions;

  BIND_FIELDS(dialog, itemIcon, itemNameText, itemCountText, itemInfos, notEnoughItemItems)
  BIND_METHODS(OnClickGamePlay, OnClickShop, OnClickInvite, OnClickMissions, SelectOptions, OnClickClose)
};

}  // namespace pelmora
