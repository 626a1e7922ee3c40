/*
 * Paints one row of the friends list from a server record and keeps a copy of that record for
 * Details().
 */
#include "online/ranking/friend_item_reference.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prices/number_text.h"

namespace pelmora {

void FriendItemReference::Init(const FriendDetails& details, Asset<engine::Sprite> avatar, int index) {
  _details = details;
  userNameText->SetText(details.nickName);
  rewardCountText->SetText(ToGroupedFormat(details.starCoins));
  // The index counts from 0, so index 0 shows as "1".
  rankText->SetText(std::to_string(index + 1));
  climeRewardIcon->SetActive(details.isRegistered);
  notVerifiedIcon->SetActive(!details.isRegistered);
  if (avatar) avatarIcon->SetSprite(avatar);
}

}  // namespace pelmora
