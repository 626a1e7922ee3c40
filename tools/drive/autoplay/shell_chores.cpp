#include "engine/scene/world.h"
#include "platform/device.h"
#include "tools/drive/autoplay/autoplayer.h"
#include "tools/drive/autoplay/chores.h"

namespace drive {

namespace {

/// Taps the shown widget at that path, if there is one.
bool TapIfShown(Autoplayer& player, std::string_view path) {
  engine::Object* button = engine::World::Current().Root().Find(path);
  if (!button || !button->IsActiveInScene()) return false;
  player.Tap(*button);
  return true;
}

}  // namespace

bool RetryConnection(Autoplayer& player) {
  return engine::Service<platform::Device>().handset.isOnline && TapIfShown(player, "Offline/Dialog/Panel/Retry");
}

bool LeaveSettings(Autoplayer& player) { return TapIfShown(player, "Settings/Dialog/Panel/Close"); }

bool DeclineRating(Autoplayer& player) { return TapIfShown(player, "Rating/Dialog/Panel/Close"); }

bool ClaimLevelReward(Autoplayer& player) { return TapIfShown(player, "Level Up/Dialog/Panel/Claim"); }

bool LeaveNotEnough(Autoplayer& player) { return TapIfShown(player, "Not Enough/Dialog/Panel/Close"); }

bool LeaveSkinShop(Autoplayer& player) {
  return TapIfShown(player, "Player Skins/Dialog/Panel/Close") ||
         TapIfShown(player, "Building Skins/Dialog/Panel/Close") || TapIfShown(player, "Shop/Dialog/Panel/Close") ||
         TapIfShown(player, "Purchase Sheet/Sheet/Panel/Buttons/Cancel");
}

bool LeaveLottery(Autoplayer& player) { return TapIfShown(player, "Lottery/Dialog/Panel/Close"); }
bool LeaveOnlineDialogs(Autoplayer& player) {
  return TapIfShown(player, "News Pop Up/Dialog/Panel/Close") || TapIfShown(player, "News/Dialog/Panel/Close") ||
         TapIfShown(player, "Missions/Needs/Panel/Close") || TapIfShown(player, "Missions/Sign Up/Panel/Close") ||
         TapIfShown(player, "Missions/Dialog/Panel/Close") || TapIfShown(player, "Limited Prizes/Buy/Panel/Close") ||
         TapIfShown(player, "Limited Prizes/Dialog/Panel/Close") ||
         TapIfShown(player, "Brand Coin Guide/Dialog/Panel/Close") ||
         TapIfShown(player, "Brand Powers/Upgrade/Panel/Close") ||
         TapIfShown(player, "Brand Powers/Dialog/Panel/Close");
}

}  // namespace drive
