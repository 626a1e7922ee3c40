#pragma once

#include "engine/motion/tween.h"
#include "game/progression/player_skins/player_skin_info.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

/// One card of the skin shop: the skin's picture, rarity and bonus, and whether it is owned or worn.
class PlayerSkinReference : public Component {
 public:
  /// The rarity's colour goes behind the card.
  void Initialize(Color rarityColor);

  /// Owned skins show in full colour; a lock covers those neither owned nor worn.
  void SetMarks(bool isOwned, bool isWorn);

  /// The current card stands a little larger.
  void SetCurrent(bool current);
  bool IsCurrent() const { return isCurrent; }

  /// Bound to the card's own button.
  void OnClickCard() { OnClick.Raise(); }

  OptionalAsset<pelmora::PlayerSkinInfo> PlayerSkinInfo;  ///< Given by the shop as it makes the card.
  Event<> OnClick;

 private:
  Ref<engine::Image> background;
  Ref<engine::Image> icon;
  Ref<engine::Label> powerAmountText;
  Ref<Object> selectedObject;
  Ref<Object> lockObject;
  Ref<Object> powerObjectOn;
  Ref<Object> powerObjectOff;
  engine::Tween animationTween;
  bool isCurrent = false;

  BIND_FIELDS(PlayerSkinInfo, background, icon, powerAmountText, selectedObject, lockObject, powerObjectOn,
              powerObjectOff)
  BIND_METHODS(OnClickCard)
};

}  // namespace pelmora
