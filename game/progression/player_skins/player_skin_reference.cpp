/*
 * Draws one card of the shop's row: its pictures, its owned and worn marks, and the growth of the
 * current card.
 */
#include "game/progression/player_skins/player_skin_reference.h"

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace pelmora {

constexpr float kCurrentScale = 1.1f;
constexpr float kGrowSeconds = 0.1f;

void PlayerSkinReference::Initialize(Asset<pelmora::PlayerSkinInfo> skin, OptionalAsset<engine::Sprite> powerSprite,
                                     OptionalAsset<engine::Sprite> raritySprite) {
  PlayerSkinInfo = skin;
  // Exactly one of the two power objects shows.
  const bool hasPower = skin->upgradeType != UpgradeType::None;
  powerObjectOn->SetActive(hasPower);
  powerObjectOff->SetActive(!hasPower);
  icon->SetSprite(skin->Icon);
  background->SetSprite(raritySprite);
  powerImage->SetSprite(powerSprite);
  powerAmountText->SetText(fmt::format("{}", skin->PowerAmount));
}

void PlayerSkinReference::SetMarks(bool isOwned, bool isWorn) {
  selectedObject->SetActive(isWorn);
  lockObject->SetActive(!isOwned && !isWorn);
  // An unowned skin's icon is darkened to half brightness but stays opaque.
  const float shade = isOwned ? 1.0f : 0.5f;
  icon->color = Color(shade, shade, shade, 1);
}

void PlayerSkinReference::SetCurrent(bool current) {
  // Repeated calls with the same state leave a running animation alone.
  if (current == isCurrent) return;
  isCurrent = current;
  // Stops the old animation, so that two never pull the scale in different directions.
  animationTween.Kill();
  animationTween =
      engine::tween::Scale(Self(), (current ? kCurrentScale : 1.0f) * kOne, kGrowSeconds).SetEase(engine::Ease::Linear);
}

}  // namespace pelmora
