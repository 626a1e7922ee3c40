/*
 * Finds avatars by id with a linear search, and falls back to the first avatar's picture when the
 * id is unknown.
 */
#include "online/profile/avatar_info.h"

#include <algorithm>

namespace pelmora {

const AvatarInfo* AvatarsInfo::GetAvatarInfo(int id) const {
  const auto found = std::ranges::find(avatarsInfo, id, [](const Asset<AvatarInfo>& avatar) { return avatar->id; });
  return found != avatarsInfo.end() ? found->Get() : nullptr;
}

Asset<engine::Sprite> AvatarsInfo::SpriteOf(int id) const {
  const AvatarInfo* avatar = GetAvatarInfo(id);
  // With ids 1, 2 and 3, asking for 9 gives the picture of 1.
  if (!avatar && !avatarsInfo.empty()) avatar = avatarsInfo.front().Get();
  return avatar ? avatar->sprite : Asset<engine::Sprite>{};
}

}  // namespace pelmora
