#pragma once

#include "engine/motion/tween.h"
#include "game/progression/player_skins/player_skin_info.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace pelmora {

/// One card of the skin shop's row: the skin's picture on its rarity's, its bonus, and whether it is owned or worn.
class PlayerSkinReference : public Component {
 public:
  /// Either picture may be missing, and then none shows.
  void Initialize(Asset<pelmora::PlayerSkinInfo> skin, OptionalAsset<engine::Sprite> powerSprite,
                  OptionalAsset<engine::Sprite> raritySprite);

  /// Owned skins show in full colour; a lock covers those neither owned nor worn.
  void SetMarks(bool isOwned, bool isWorn);

  /// The current card stands a little larger.
  void SetCurrent(bool current);
  bool IsCurrent() const { return isCurrent; }

  OptionalAsset<pelmora::PlayerSkinInfo> PlayerSkinInfo;  ///< Given by the shop as it makes the card.
  OptionalRef<Object> SkinTransform;                      ///< The card's own; where it stands decides the current one.

 private:
  void OnWake() override { SkinTransform = Self(); }

  Ref<engine::Image> background;
  Ref<engine::Image> icon;
  Ref<engine::Image> powerImage;
  Ref<engine::Label> powerAmountText;
  Ref<Object> selectedObject;
  Ref<Object> lockObject;
  Ref<Object> powerObjectOn;
  Ref<Object> powerObjectOff;
  engine::Tween animationTween;
  bool isCurrent = false;

  BIND_FIELDS(PlayerSkinInfo, background, icon, powerImage, powerAmountText, selectedObject, lockObject, powerObjectOn,
              powerObjectOff)
};

}  // namespace pelmora
