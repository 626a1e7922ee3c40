#include "game/progression/player_skins/player_skin_reference.h"

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace pelmora {

void PlayerSkinReference::Initialize(Color rarityColor) {
  const bool hasPower = PlayerSkinInfo->upgradeType != UpgradeType::None;
  powerObjectOn->SetActive(hasPower);
  powerObjectOff->SetActive(!hasPower);
  icon->SetSprite(PlayerSkinInfo->Icon);
  background->color = rarityColor;
  powerAmountText->SetText(fmt::format("+{}", PlayerSkinInfo->PowerAmount));
}

void PlayerSkinReference::SetMarks(bool isOwned, bool isWorn) {
  selectedObject->SetActive(isWorn);
  lockObject->SetActive(!isOwned && !isWorn);
  const float shade = isOwned ? 1.0f : 0.5f;
  icon->color = Color(shade, shade, shade, 1);
}

void PlayerSkinReference::SetCurrent(bool current) {
  if (current == isCurrent) return;
  isCurrent = current;
  animationTween.Kill();
  animationTween = engine::tween::Scale(Self(), (current ? 1.1f : 1.0f) * kOne, 0.1f).SetEase(engine::Ease::Linear);
}

}  // namespace pelmora
