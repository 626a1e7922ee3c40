/*
 * Fills and closes the dialog for a currency shortage. Open keeps the caller's callback and picks
 * the options and texts to show. The option handlers do their own action first and then meet in
 * SelectOptions, while OnClickClose drops the callback unused.
 */
#include "game/progression/shop/not_enough_item_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "game/progression/cities/city_manager.h"
#include "game/progression/shop/shop_manager.h"

namespace pelmora {

void NotEnoughItem_Dialog::Open(CostType costType, Callback<> onSelectOptions) {
  dialog->SetActive(true);
  OnSelectOptions = onSelectOptions;
  // A row needs both: it lists this currency and this edition offers it.
  for (const Ref<NotEnoughItem_Item>& option : notEnoughItemItems)
    option->Self().SetActive(option->Contains(costType) && option->IsOffered());

  const ItemInfo* info = GetItemInfo(costType);
  if (!info) throw engine::DataError(fmt::format("the not-enough dialog has no entry for {}", EnumName(costType)));
  itemIcon->SetSprite(info->Sprite);
  if (info->Name.empty()) {
    itemNameText->SetText(info->localizedString);
  } else {
    itemNameText->SetText(info->Name);
  }

  // Replaces the entry's sprite set above with the current city's, so this has to come after it.
  // Money still needs an entry, since the lookup throws without one.
  if (costType == CostType::Money) itemIcon->SetSprite(Locate<CityManager>()->CurrentCityInfo()->MoneySprite);
  const bool isCurrency = costType == CostType::Money || costType == CostType::Gem || costType == CostType::VantrelCoin;
  if (isCurrency) itemCountText->SetText(ToKMBFormat(Locate<ShopManager>()->Balance(costType)));
}

void NotEnoughItem_Dialog::OnClickShop() {
  Locate<ShopManager>()->OnClickOpenShop();
  SelectOptions();
}

void NotEnoughItem_Dialog::OnClickInvite() {
  openFriendsList();
  SelectOptions();
}

void NotEnoughItem_Dialog::OnClickMissions() {
  openMissions();
  SelectOptions();
}

void NotEnoughItem_Dialog::SelectOptions() {
  // Taken out before it runs, so the member is already empty during the caller's code and one
  // opening's callback can't run twice.
  const Callback<> chosen = std::exchange(OnSelectOptions, {});
  chosen();
  dialog->SetActive(false);
}

void NotEnoughItem_Dialog::OnClickClose() {
  OnSelectOptions = {};
  dialog->SetActive(false);
}

const NotEnoughItem_Dialog::ItemInfo* NotEnoughItem_Dialog::GetItemInfo(CostType costType) const {
  for (const ItemInfo& info : itemInfos) {
    if (info.costType == costType) return &info;
  }
  return nullptr;
}

}  // namespace pelmora
