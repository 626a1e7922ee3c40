/*
 * Runs the avatar picker between the local save, the shop and the server. OpenEditProfile reads
 * the saved avatar and the map of bought ones and sets every tile from them, so it comes before
 * any choice. A tap on a bought tile moves the selection on screen alone, and OnClickSave sends it
 * to the server. A tap on an unbought one opens the buy panel, whose button leads through the
 * shop, and for some currencies the server as well, to MarkBought.
 */
#include "online/profile/edit_avatar_dialog.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "framework/device/analytics_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/ui_manager.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "game/progression/shop/shop_manager.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

int SavedAvatarId(const AvatarsInfo& avatars) {
  return SaveManager::Load<int>(SaveManager::PLAYER_AVATAR_ID, avatars.DefaultId());
}

}  // namespace

void EditAvatarDialog::OnWake() {
  const Ref<UIManager> interface = TryLocate<UIManager>();
  if (interface) moneyImage->SetSprite(interface->MoneySprite);
  for (const Ref<AvatarItemReference>& tile : avatars) {
    if (interface) tile->MoneyImage->SetSprite(interface->MoneySprite);
    tile->OnSelectAvatar.Add(this, &EditAvatarDialog::OnSelectAvatar);
  }
}

void EditAvatarDialog::OpenEditProfile() {
  dialog->SetActive(true);
  purchaseDialog->SetActive(false);
  const int current = SavedAvatarId(*avatarsInfo);
  avatarPurchaseState = SaveManager::Load(SaveManager::AvatarsPurchaseState, std::map<int, bool>{});
  selectedAvatarItemReference = {};
  for (const Ref<AvatarItemReference>& tile : avatars) {
    const AvatarInfo& avatar = tile->Info();
    // Free avatars count as bought; the map is saved with the next purchase.
    auto [entry, added] = avatarPurchaseState.try_emplace(avatar.id, avatar.IsFree());
    // try_emplace leaves an existing entry alone, so a false saved earlier is corrected here if
    // the avatar is free now.
    if (!entry->second && avatar.IsFree()) entry->second = true;
    const bool chosen = avatar.id == current;
    // The avatar in use shows as bought even when the map does not say so; its tile would
    // otherwise offer it for sale.
    tile->SetState(entry->second || chosen, chosen);
    if (chosen) selectedAvatarItemReference = tile;
  }
}

void EditAvatarDialog::OnSelectAvatar(AvatarItemReference& tile) {
  const AvatarInfo& avatar = tile.Info();
  if (!tile.Purchased()) {
    // The selection made so far stays; only the candidate for buying changes.
    selectForBuyAvatarItemReference = tile;
    buyAvatarIcon->SetSprite(avatar.sprite);
    AvatarItemReference::ShowPrice(productCostReferences, avatar.productCost);
    purchaseDialog->SetActive(true);
    return;
  }
  // Each tile keeps its own bought flag, and just the selection moves.
  for (const Ref<AvatarItemReference>& other : avatars)
    other->SetState(other->Purchased(), other->Info().id == avatar.id);
  selectedAvatarItemReference = tile;
}

void EditAvatarDialog::OnClickSave() {
  // The selection is empty when the saved id matches no tile and no bought one has been tapped
  // since; there is nothing to send then.
  if (!selectedAvatarItemReference) return OnClickCloseDialog();
  const int chosen = selectedAvatarItemReference->Info().id;
  if (chosen == SavedAvatarId(*avatarsInfo)) return OnClickCloseDialog();
  Locate<ServerManager>()->PlayerProfileEdit(SaveManager::Load(SaveManager::PLAYER_NAME, ""), chosen,
                                             {this,
                                              [this, chosen] {
                                                // Saved in the answer's callback, so until then the
                                                // old avatar stays in the save.
                                                SaveManager::Save(SaveManager::PLAYER_AVATAR_ID, chosen);
                                                OnChangeAvatar.Raise();
                                                OnClickCloseDialog();
                                              }},
                                             {}, {});
}

void EditAvatarDialog::MarkBought(AvatarItemReference& tile) {
  avatarPurchaseState[tile.Info().id] = true;
  SaveManager::Save(SaveManager::AvatarsPurchaseState, avatarPurchaseState);
  purchaseDialog->SetActive(false);
  // Bought but not selected: the player still has to tap the tile and save.
  tile.SetState(true, false);
}

void EditAvatarDialog::OnClickBuyAvatar() {
  if (!selectForBuyAvatarItemReference) return;
  // Tile, cost and id are copied into the callbacks, so picking another tile while an answer is
  // awaited does not change which one is marked as bought.
  const Ref<AvatarItemReference> tile = *selectForBuyAvatarItemReference;
  const ProductCost cost = tile->Info().productCost;
  const int id = tile->Info().id;
  const auto paid = [this, tile, cost, id] {
    // Money is taken already; gems and brand coins the server charges, and the shop only compared them.
    if (!ShopManager::IsOnServer(cost.costType)) return MarkBought(*tile);
    // For these currencies the tile is marked here rather than at once, so it stays unbought until
    // the server has answered.
    const auto charged = [this, tile, cost, id] {
      MarkBought(*tile);
      // Of the currencies that reach this point, all but VantrelCoin are reported as gems.
      const ResourceCurrency currency =
          cost.costType == CostType::VantrelCoin ? ResourceCurrency::VantrelCoin : ResourceCurrency::Gem;
      AnalyticsManager::instance->ResourcesStatus(false, currency, cost.price, ResourceType::BuyAvatar,
                                                  fmt::format("Avatar_Index_{}", id));
    };
    Locate<ServerManager>()->ActivateSpecialItems(cost.price, cost.costType, "Avatar", std::to_string(id),
                                                  {this, charged}, {});
  };
  const auto shortOf = [this, cost] {
    Locate<NotEnoughItem_Dialog>()->Open(cost.costType, {this, [this] {
                                                           purchaseDialog->SetActive(false);
                                                           OnClickCloseDialog();
                                                         }});
  };
  Locate<ShopManager>()->PurchaseItem(cost.costType, cost.price, {this, paid}, {this, shortOf});
}

}  // namespace pelmora
