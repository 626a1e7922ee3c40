#pragma once

#include "engine/text/localized_string.h"
#include "framework/prices/price_slots.h"
#include "game/progression/player_skins/player_skin_info.h"

namespace engine {
class Image;
class Label;
class ScrollView;
class Sprite;
}  // namespace engine

namespace pelmora {

class PlayerSkinManager;
class PlayerSkinReference;
class ShopManager;

/// The skin shop: a row of cards that the player drags, of which the one in the middle is the current one, shown on
/// the stand with its name, rarity, bonus and prices, to be bought or worn.
class PlayerSkinDialog : public Component {
 public:
  struct SkinRarityInfo {
    RarityType rarityType = RarityType::Common;
    Asset<engine::Sprite> sprite;
    engine::LocalizedString localizedString;  ///< The rarity's name, written on its picture.

    BIND_FIELDS(rarityType, sprite, localizedString)
  };

  struct SkinPowerInfo {
    UpgradeType upgradeType = UpgradeType::None;
    Asset<engine::Sprite> sprite;
    engine::LocalizedString localizedString;

    BIND_FIELDS(upgradeType, sprite, localizedString)
  };

  /// The model on the stand for one skin.
  struct SkinModelReference {
    Ref<Object> modelObject;
    Asset<PlayerSkinInfo> playerSkinInfo;

    BIND_FIELDS(modelObject, playerSkinInfo)
  };

  bool IsOpen() const { return panel->IsActive(); }

  /// Where the current skin's model stands while the shop is open: beside the skin spot, or beside the player where
  /// the city's spot is not out. Set before each opening; the models move there.
  void SetStand(Object& stand);

  void OpenDialog();
  void CloseDialog();

  /// Makes the card nearest to the middle of the screen (the world's origin) the current one; of two as near, the
  /// later. Runs whenever the row moves.
  void SkinScroll();
  void RefreshDialog();
  void SetData();

  void OnClickBuyMoney() { BuyOrWear(CostType::Money); }
  void OnClickBuyGem() { BuyOrWear(CostType::Gem); }
  void OnClickBuyVantrel() { BuyOrWear(CostType::VantrelCoin); }
  void OnClickBuyFree() { SetPlayerSkin(); }
  /// A skin sold for real money is sold in the shop: this one closes and the shop opens.
  void OnClickBuyReal();
  void OnClickClose() { CloseDialog(); }

  int CurrentIndex() const { return currentPlayerSkinIndex; }
  const PlayerSkinInfo& CurrentSkin() const;

  Event<> OnCloseDialog;

 private:
  void OnWake() override;

  /// False only when the current skin is owned and already worn.
  bool CheckBuy() const;
  void BuyOrWear(CostType costType);
  void BuySkin(CostType costType);
  void Bought(ProductCost price, int index);
  void SetPlayerSkin();
  void Wear(int index);
  /// Makes a hidden model of each skin on the stand, once there is one.
  void MakeModels();
  /// Puts the first card in the middle and makes it the current one.
  void ScrollToFirst();
  OptionalAsset<engine::Sprite> RaritySprite(RarityType type) const;
  OptionalAsset<engine::Sprite> PowerSprite(UpgradeType type) const;

  Asset<PlayerSkinInfos> playerSkinInfos;
  Ref<Object> panel;
  Ref<Object> skinReferenceParent;
  Template skinReferenceTemplate;
  Ref<Object> skinPowerInfoObject;
  Ref<engine::Image> rankSkinImage;
  Ref<engine::Label> rankText;
  Ref<Object> buyButton;
  Ref<Object> checkActiveButton;
  Ref<Object> activeSkinIcon;
  Ref<engine::Label> skinNameText;
  Ref<engine::ScrollView> scrollbar;
  Ref<engine::Label> powerTypeText;
  Ref<engine::Label> powerAmountText;
  std::vector<SkinRarityInfo> skinRarityInfos;
  std::vector<SkinPowerInfo> skinPowerInfos;
  std::vector<ProductCostReference> productCostReferences;
  std::vector<SkinModelReference> skinModelReferences;  ///< Made on the stand at the first opening that has one.
  OptionalRef<Object> standParent;

  std::vector<Ref<PlayerSkinReference>> pLayerSkinsReferences;
  Ref<PlayerSkinManager> playerSkinManager;
  Ref<ShopManager> shopManager;
  int activePlayerSkinIndex = 0;
  int currentPlayerSkinIndex = 0;
  RoutineHandle opening;

  BIND_FIELDS(playerSkinInfos, panel, skinReferenceParent, skinReferenceTemplate, skinPowerInfoObject, rankSkinImage,
              rankText, buyButton, checkActiveButton, activeSkinIcon, skinNameText, scrollbar, powerTypeText,
              powerAmountText, skinRarityInfos, skinPowerInfos, productCostReferences)
  BIND_METHODS(OnClickBuyMoney, OnClickBuyGem, OnClickBuyVantrel, OnClickBuyFree, OnClickBuyReal, OnClickClose,
               SkinScroll)
};

}  // namespace pelmora
