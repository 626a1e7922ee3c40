#pragma once

#include "framework/vocabulary.h"
#include "online/server/community_answers.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace pelmora {

/// One invited friend in the friends list: name, brand coins, place, and whether their registration is complete.
class FriendItemReference : public Component {
 public:
  void Init(const FriendDetails& details, Asset<engine::Sprite> avatar, int index);

  const FriendDetails& Details() const { return _details; }

 private:
  Ref<engine::Label> userNameText;
  Ref<engine::Label> rewardCountText;
  Ref<engine::Label> rankText;
  Ref<Object> climeRewardIcon;
  Ref<Object> notVerifiedIcon;
  Ref<engine::Image> avatarIcon;
  FriendDetails _details;

  BIND_FIELDS(userNameText, rewardCountText, rankText, climeRewardIcon, notVerifiedIcon, avatarIcon)
};

}  // namespace pelmora
