#pragma once

#include "online/profile/avatar_info.h"
#include "online/server/community_answers.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

/// One place of a leaderboard: the player's name, brand coins, place and avatar.
class RankingItem : public Component {
 public:
  /// The name is shown as it came, as plain words; an unknown avatar shows as the default one.
  void Fill(const PlayerData& player, int place, const AvatarsInfo& avatars);

 private:
  Ref<engine::Label> nickName;
  Ref<engine::Label> starCoins;
  Ref<engine::Label> rank;
  Ref<engine::Image> avatar;

  BIND_FIELDS(nickName, starCoins, rank, avatar)
};

}  // namespace pelmora
