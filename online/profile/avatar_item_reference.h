#pragma once

#include "framework/prices/price_slots.h"
#include "online/profile/avatar_info.h"

namespace engine {
class Image;
class Rect;
}  // namespace engine

namespace pelmora {

/// One tile of the avatar picker: the picture, its price until it is bought, and whether it is the one chosen.
class AvatarItemReference : public Component {
 public:
  /// Shows the marks and the price; the chosen tile of those bought stands a little larger.
  void SetState(bool purchased, bool selected);

  /// Bound to the tile.
  void OnClickButton() { OnSelectAvatar.Raise(*this); }

  /// Shows the price in the slot of its currency, white when the player can pay it and red when not. False when no
  /// slot is for that currency, which leaves them all hidden.
  static bool ShowPrice(const std::vector<ProductCostReference>& slots, const ProductCost& cost);

  const AvatarInfo& Info() const { return *avatarInfo; }
  bool Purchased() const { return purchased; }

  Ref<engine::Image> MoneyImage;
  Event<AvatarItemReference&> OnSelectAvatar;

 private:
  void OnWake() override;

  Ref<Object> buyBtn;
  Ref<Object> selectBtn;
  Ref<Object> selectedButtonObject;
  Ref<Object> selectBorder;
  Ref<engine::Image> image;
  Asset<AvatarInfo> avatarInfo;
  std::vector<ProductCostReference> productCostReferences;
  bool purchased = false;

  BIND_FIELDS(buyBtn, selectBtn, selectedButtonObject, selectBorder, MoneyImage, image, avatarInfo,
              productCostReferences)
  BIND_METHODS(OnClickButton)
};

}  // namespace pelmora
