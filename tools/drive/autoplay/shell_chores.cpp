#include "engine/scene/world.h"
#include "tools/drive/autoplay/autoplayer.h"
#include "tools/drive/autoplay/chores.h"

namespace drive {

bool DeclineRating(Autoplayer& player) {
  engine::Object* close = engine::World::Current().Root().Find("Rating/Dialog/Panel/Close");
  if (!close || !close->IsActiveInScene()) return false;
  player.Tap(*close);
  return true;
}

bool LeaveSkinShop(Autoplayer& player) {
  for (const char* path : {"Player Skins/Dialog/Panel/Close", "Building Skins/Dialog/Panel/Close"}) {
    engine::Object* close = engine::World::Current().Root().Find(path);
    if (!close || !close->IsActiveInScene()) continue;
    player.Tap(*close);
    return true;
  }
  return false;
}

}  // namespace drive
