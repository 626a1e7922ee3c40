/*
 * Runs the skin shop from opening to payment. Opening builds the cards once, puts the row on the
 * first one and marks owned and worn skins from the save. Scrolling picks the current card, and
 * the panel, the model on the stand and the buy buttons follow that index. A purchase goes through
 * the shop manager, and its success callback dresses the player through the skin manager, which
 * saves before the marks are read again. A stand has to be set before opening for models to
 * appear.
 */
#include "game/progression/player_skins/player_skin_dialog.h"

#include <algorithm>
#include <limits>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/device/analytics_manager.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "game/progression/player_skins/player_skin_manager.h"
#include "game/progression/player_skins/player_skin_reference.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "game/progression/shop/shop_manager.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

constexpr Color kWhiteText{1, 1, 1, 1};
constexpr Color kRedText{1, 0, 0, 1};

/// How long the row is given to settle after the shop opens before it is put back on the first card.
constexpr float kSettleSeconds = 0.2f;

// Decides whether prices in VantrelCoin are shown; RefreshDialog hides those slots when this is
// false.
bool IsRegionBound() { return ServerManager::LocalIp->iran; }

/// The picture of the first entry whose `field` is `key`, or none.
template <class Infos, class Key, class Field>
OptionalAsset<engine::Sprite> FirstSprite(const Infos& infos, Key key, Field field) {
  // The first match wins if a key is listed twice. A missing key gives an empty asset, so callers
  // can pass the result straight on.
  const auto found = std::ranges::find(infos, key, field);
  return found != infos.end() ? OptionalAsset<engine::Sprite>(found->sprite) : OptionalAsset<engine::Sprite>();
}

/// Gems and brand coins are reported when spent.
bool IsOnServer(CostType costType) { return costType == CostType::VantrelCoin || costType == CostType::Gem; }

}  // namespace

// The panel's active flag is the shop's open state, which IsOpen reads, so hiding it here makes
// the shop start closed.
void PlayerSkinDialog::OnWake() { panel->SetActive(false); }

// Needs at least one card, so it can be called only after an opening has built the row.
const PlayerSkinInfo& PlayerSkinDialog::CurrentSkin() const {
  return *At(pLayerSkinsReferences, currentPlayerSkinIndex)->PlayerSkinInfo;
}

OptionalAsset<engine::Sprite> PlayerSkinDialog::RaritySprite(RarityType type) const {
  return FirstSprite(skinRarityInfos, type, &SkinRarityInfo::rarityType);
}

OptionalAsset<engine::Sprite> PlayerSkinDialog::PowerSprite(UpgradeType type) const {
  return FirstSprite(skinPowerInfos, type, &SkinPowerInfo::upgradeType);
}

void PlayerSkinDialog::OpenDialog() {
  // Later openings reuse the cards. The two managers are found here as well, so methods that use
  // them rely on the shop having been opened once.
  if (pLayerSkinsReferences.empty()) {
    playerSkinManager = Locate<PlayerSkinManager>();
    shopManager = Locate<ShopManager>();
    for (const Asset<PlayerSkinInfo>& skin : playerSkinInfos->PlayerSkinInfoArray) {
      auto& card = skinReferenceTemplate.Create(*skinReferenceParent).Get<PlayerSkinReference>();
      card.Initialize(skin, PowerSprite(skin->upgradeType), RaritySprite(skin->rarityType));
      pLayerSkinsReferences.push_back(card);
    }
  }
  // Comes before the scroll, because RefreshDialog then switches on the current skin's model and
  // can show only models that exist.
  MakeModels();
  currentPlayerSkinIndex = 0;
  const Asset<PlayerSkinInfo> worn = playerSkinManager->GetActiveSkin();
  const auto wornCard = std::ranges::find(pLayerSkinsReferences, worn,
                                          [](const Ref<PlayerSkinReference>& card) { return card->PlayerSkinInfo; });
  activePlayerSkinIndex =
      wornCard != pLayerSkinsReferences.end() ? static_cast<int>(wornCard - pLayerSkinsReferences.begin()) : 0;
  // Must precede ScrollToFirst, which does nothing while the panel is hidden.
  panel->SetActive(true);
  // At once too, so that the shop never shows the card and the panel that it was left at, even for a moment.
  ScrollToFirst();
  // A quick close and reopening would otherwise leave the earlier opening's timer pending
  // alongside the new one.
  opening.Stop();
  opening = After(kSettleSeconds, {this, &PlayerSkinDialog::ScrollToFirst});
  SetData();
}

// Models already made move over with their local placement kept, so they stand on the new stand as
// they did on the old. Those not yet made will be created under it.
void PlayerSkinDialog::SetStand(Object& stand) {
  standParent = stand;
  for (const SkinModelReference& model : skinModelReferences) model.modelObject->SetParent(stand, engine::Keep::Local);
}

void PlayerSkinDialog::MakeModels() {
  // Without a stand the shop works with no models, and the next opening tries again.
  if (!standParent || !skinModelReferences.empty()) return;
  for (const Asset<PlayerSkinInfo>& skin : playerSkinInfos->PlayerSkinInfoArray) {
    Object& model = skin->SkinTemplate.Create(*standParent);
    model.SetActive(false);
    skinModelReferences.push_back({.modelObject = model, .playerSkinInfo = skin});
  }
}

void PlayerSkinDialog::ScrollToFirst() {
  // The delayed call may come after the shop has closed.
  if (!IsOpen()) return;
  scrollbar->SetPosition(0);
  // Called directly, so the current card is right even if setting the position reports no
  // movement.
  SkinScroll();
}

void PlayerSkinDialog::CloseDialog() {
  // Raised while the panel is still active, so listeners see IsOpen as true. They let the player
  // go.
  OnCloseDialog.Raise();
  panel->SetActive(false);
  // The models hang on the stand, not on the panel, so hiding the panel would leave one standing
  // there.
  for (const SkinModelReference& model : skinModelReferences) model.modelObject->SetActive(false);
}

void PlayerSkinDialog::SkinScroll() {
  // The row may report a move before any card exists, and CurrentSkin needs one.
  if (pLayerSkinsReferences.empty()) return;
  int nearest = 0;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (int index = 0; index < Count(pLayerSkinsReferences); ++index) {
    const float distance = glm::length(pLayerSkinsReferences[index]->SkinTransform->Position());
    // Cards at distances 3, 1 and 1 leave index 2 current.
    if (distance <= nearestDistance) {  // Of two as near, the later.
      nearest = index;
      nearestDistance = distance;
    }
  }
  // Clearing all cards first leaves exactly one current, whichever was current before.
  for (const Ref<PlayerSkinReference>& card : pLayerSkinsReferences) card->SetCurrent(false);
  pLayerSkinsReferences[nearest]->SetCurrent(true);
  // Set before the refresh, which reads the current skin through this index.
  currentPlayerSkinIndex = nearest;
  RefreshDialog();
}

void PlayerSkinDialog::SetData() {
  std::vector<SkinsData> saved = SaveManager::Load(SaveManager::PlayerSkinsData, std::vector<SkinsData>{});
  for (const Ref<PlayerSkinReference>& card : pLayerSkinsReferences) {
    // Searching from the back takes the last entry saved for an id. A skin without an entry gets
    // the default one and shows as locked.
    const auto last = std::ranges::find(saved.rbegin(), saved.rend(), card->PlayerSkinInfo->ID, &SkinsData::id);
    const SkinsData data = last != saved.rend() ? *last : SkinsData{};
    // Removes the entry just used, which was copied first because erasing invalidates the
    // iterator. With ids 1, 2, 1 saved, the card for 1 takes the last entry and leaves 1, 2.
    if (last != saved.rend()) saved.erase(std::next(last).base());
    card->SetMarks(data.purchased, data.active);
  }
}

void PlayerSkinDialog::RefreshDialog() {
  const PlayerSkinInfo& skin = CurrentSkin();
  rankSkinImage->SetSprite(RaritySprite(skin.rarityType));
  const auto rarity = std::ranges::find(skinRarityInfos, skin.rarityType, &SkinRarityInfo::rarityType);
  rankText->SetText(rarity != skinRarityInfos.end() ? rarity->localizedString : engine::LocalizedString{});
  // Only the current skin's model stands on the stand.
  for (const Ref<PlayerSkinReference>& card : pLayerSkinsReferences) {
    const auto model =
        std::ranges::find(skinModelReferences, card->PlayerSkinInfo, &SkinModelReference::playerSkinInfo);
    // A miss is normal here: there are no models until a stand has been set.
    if (model != skinModelReferences.end()) model->modelObject->SetActive(card->PlayerSkinInfo->ID == skin.ID);
  }

  skinNameText->SetText(skin.SkinName);
  const SkinsData* data = playerSkinManager->GetSkinData(skin.ID);
  const bool isOwned = data && data->purchased;
  // Relies on the manager wearing a skin that it can look up, which its OnWake sets up.
  const bool isWorn = playerSkinManager->GetActiveSkin()->ID == skin.ID;
  activeSkinIcon->SetActive(isWorn);
  buyButton->SetActive(!isOwned);
  checkActiveButton->SetActive(isOwned);  // The worn one too: it says the skin is the player's.

  // The slots are shared by all skins, so each is hidden first and shown again only if this skin
  // has a price for it. An unowned skin priced in Money and VantrelCoin shows just the Money slot
  // where IsRegionBound is false.
  for (const ProductCostReference& slot : productCostReferences) {
    slot.Parent->SetActive(false);
    const auto price = std::ranges::find(skin.ProductCosts, slot.costType, &ProductCost::costType);
    const bool hidden = isOwned || isWorn || (slot.costType == CostType::VantrelCoin && !IsRegionBound());
    if (price == skin.ProductCosts.end() || hidden) continue;
    slot.Parent->SetActive(true);
    if (!slot.TextCount) continue;
    slot.TextCount->SetText(ToKMBFormat(price->price));
    // The colour is worked out only at a refresh, so a change in what the player can afford shows
    // at the next one.
    slot.TextCount->color = shopManager->CanBuy(*price) ? kWhiteText : kRedText;
  }

  skinPowerInfoObject->SetActive(skin.upgradeType != UpgradeType::None);
  // The bonus texts keep their old values, which the hidden object covers.
  if (skin.upgradeType == UpgradeType::None) return;
  const auto power = std::ranges::find(skinPowerInfos, skin.upgradeType, &SkinPowerInfo::upgradeType);
  powerTypeText->SetText(power != skinPowerInfos.end() ? power->localizedString : engine::LocalizedString{});
  powerAmountText->SetText(fmt::format("+{}", skin.PowerAmount));
}

void PlayerSkinDialog::OnClickBuyReal() {
  shopManager->OpenShop();
  CloseDialog();
}

bool PlayerSkinDialog::CheckBuy() const {
  const SkinsData* data = playerSkinManager->GetSkinData(CurrentSkin().ID);
  return !(data && data->purchased && playerSkinManager->GetActiveSkin()->ID == CurrentSkin().ID);
}

// An owned skin that is not worn still passes CheckBuy; BuySkin then puts it on without payment.
void PlayerSkinDialog::BuyOrWear(CostType costType) {
  if (CheckBuy()) return BuySkin(costType);
  SetPlayerSkin();
}

void PlayerSkinDialog::BuySkin(CostType costType) {
  const PlayerSkinInfo& skin = CurrentSkin();
  const SkinsData* data = playerSkinManager->GetSkinData(skin.ID);
  if (data && data->purchased) return SetPlayerSkin();  // Owned already: putting it on costs nothing.
  const auto offered = std::ranges::find(skin.ProductCosts, costType, &ProductCost::costType);
  const ProductCost price = offered != skin.ProductCosts.end() ? *offered : ProductCost{};
  // The payment may be answered after the player has scrolled on, so the card is fixed now and not
  // read from the current index later.
  const int index = currentPlayerSkinIndex;
  const auto paid = [this, price, index] {
    Wear(index);
    // Reported after Wear has saved the skin.
    if (IsOnServer(price.costType)) Bought(price, index);
  };
  const auto short_ = [this, costType = price.costType] {
    // The dialog is handed CloseDialog, so that it can close this shop too.
    Locate<NotEnoughItem_Dialog>()->Open(costType, {this, &PlayerSkinDialog::CloseDialog});
  };
  shopManager->Pay(price, "Player_Skin", fmt::format("Id_{}", skin.ID), {this, paid}, {this, short_});
}

// Expects the two currencies that IsOnServer lets through: whatever is not Gem is reported as
// VantrelCoin. The text carries the skin's ID, not the card's index, so card 2 with ID 7 gives
// "Player_Skin_Index_7".
void PlayerSkinDialog::Bought(ProductCost price, int index) {
  const auto currency = price.costType == CostType::Gem ? ResourceCurrency::Gem : ResourceCurrency::VantrelCoin;
  AnalyticsManager::instance->ResourcesStatus(
      false, currency, price.price, ResourceType::BuyPlayerSkin,
      fmt::format("Player_Skin_Index_{}", At(pLayerSkinsReferences, index)->PlayerSkinInfo->ID));
}

void PlayerSkinDialog::Wear(int index) {
  const int id = At(pLayerSkinsReferences, index)->PlayerSkinInfo->ID;
  activePlayerSkinIndex = index;
  playerSkinManager->SetPLayerSkin(id);
  playerSkinManager->OnChangePlayerSkin.Raise();
  if (!IsOpen()) return;  // The server may answer after the shop has closed.
  // Shows the current card, which need not be the one just bought if the player has scrolled
  // since.
  RefreshDialog();
  // Reads the marks back from the save, so it has to come after SetPLayerSkin has written them.
  SetData();
}

// Putting a skin on also makes it owned, so the free button needs no payment step.
void PlayerSkinDialog::SetPlayerSkin() { Wear(currentPlayerSkinIndex); }

}  // namespace pelmora
