/*
 * Paints one leaderboard place, on the podium or in a row; the caller passes the place already
 * counted from 1.
 */
#include "online/ranking/ranking_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prices/number_text.h"

namespace pelmora {

void RankingItem::Fill(const PlayerData& player, int place, const AvatarsInfo& avatars) {
  nickName->SetText(player.nickName);
  starCoins->SetText(ToGroupedFormat(player.starCoins));
  rank->SetText(std::to_string(place));
  // An empty sprite leaves the image as it was.
  if (const Asset<engine::Sprite> sprite = avatars.SpriteOf(player.avatarId)) avatar->SetSprite(sprite);
}

}  // namespace pelmora
