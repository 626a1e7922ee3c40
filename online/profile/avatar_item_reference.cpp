/*
 * Draws one tile from two flags, bought and selected, and its price from the avatar's cost.
 * SetState sets every mark anew at each call, so it does not depend on what the tile showed
 * before; ShowPrice is static and takes its slots from the caller, which lets the buy panel use it
 * too.
 */
#include "online/profile/avatar_item_reference.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "game/progression/shop/shop_manager.h"

namespace pelmora {
namespace {

constexpr float kSelectedScale = 1.1f;
constexpr Color kAffordable{1, 1, 1, 1};
constexpr Color kTooDear{1, 0, 0, 1};

}  // namespace

void AvatarItemReference::OnWake() { image->SetSprite(avatarInfo->sprite); }

bool AvatarItemReference::ShowPrice(const std::vector<ProductCostReference>& slots, const ProductCost& cost) {
  if (!ShowCost(slots, cost.costType, ToKMBFormat(cost.price))) return false;
  // Without a shop the price shows as too dear.
  const Ref<ShopManager> shop = TryLocate<ShopManager>();
  const bool affordable = shop && shop->CanBuy(cost);
  for (const ProductCostReference& slot : slots) {
    if (slot.costType == cost.costType && slot.TextCount) slot.TextCount->color = affordable ? kAffordable : kTooDear;
  }
  return true;
}

void AvatarItemReference::SetState(bool isPurchased, bool selected) {
  purchased = isPurchased;
  buyBtn->SetActive(!selected && !purchased);
  selectBtn->SetActive(!selected && purchased);
  // The chosen look needs both flags; a tile selected but not bought shows neither a button nor
  // the border.
  selectedButtonObject->SetActive(selected && purchased);
  selectBorder->SetActive(selected && purchased);
  Self().SetLocalScale(Vec3(selected && purchased ? kSelectedScale : 1.f));
  // All slots are hidden first, so a tile just bought loses its price.
  for (const ProductCostReference& slot : productCostReferences) slot.Parent->SetActive(false);
  if (!purchased) ShowPrice(productCostReferences, avatarInfo->productCost);
}

}  // namespace pelmora
