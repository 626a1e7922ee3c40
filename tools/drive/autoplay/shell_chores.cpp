#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer_router.h"
#include "platform/device.h"
#include "tools/drive/autoplay/autoplayer.h"
#include "tools/drive/autoplay/chores.h"

namespace drive {

namespace {

bool IsShown(std::string_view path) {
  const engine::Object* object = engine::World::Current().Root().Find(path);
  return object && object->IsActiveInScene();
}

/// Taps the widget at that path, if it is shown and on top.
bool TapIfShown(Autoplayer& player, std::string_view path) {
  return player.TapIfReachable(engine::World::Current().Root().Find(path));
}

/// The buttons that close a dialog of the kit, or turn down a sheet, below the dialog's root.
constexpr std::string_view kWaysOut[] = {"Panel/Close", "Panel/Buttons/Cancel"};

/// The way out of the dialog that this widget belongs to, if it has one that a finger can reach.
engine::Object* WayOutOf(engine::Object* widget) {
  for (engine::Object* above = widget; above; above = above->Parent()) {
    for (const std::string_view path : kWaysOut) {
      engine::Object* button = above->Find(path);
      if (button && button->IsActiveInScene() && engine::PixelThatReaches(*button)) return button;
    }
  }
  return nullptr;
}

}  // namespace

bool LeaveStrayDialog(Autoplayer& player) {
  const auto* stick = engine::World::Current().Root().FindBelow<engine::Joystick>();
  if (!stick || !stick->Self().IsActiveInScene() || engine::PixelThatReaches(stick->Self())) return false;
  const engine::Hit cover = engine::Service<engine::PointerRouter>().HitTest(stick->Area().PixelBox().Center());
  return player.TapIfReachable(WayOutOf(cover.object.Get()));
}

bool RetryConnection(Autoplayer& player) {
  return engine::Service<platform::Device>().handset.isOnline && TapIfShown(player, "Offline/Dialog/Panel/Retry");
}

bool DeclineRating(Autoplayer& player) { return TapIfShown(player, "Rating/Dialog/Panel/Close"); }

bool ClaimLevelReward(Autoplayer& player) { return TapIfShown(player, "Level Up/Dialog/Panel/Claim"); }

bool LeaveNotEnough(Autoplayer& player) { return TapIfShown(player, "Not Enough/Dialog/Panel/Close"); }

bool LeaveSkinShop(Autoplayer& player) {
  // The payment sheet first: it lies over the shop.
  return TapIfShown(player, "Purchase Sheet/Sheet/Panel/Buttons/Cancel") ||
         TapIfShown(player, "Player Skins/Dialog/Panel/Close") ||
         TapIfShown(player, "Building Skins/Dialog/Panel/Close") || TapIfShown(player, "Shop/Dialog/Panel/Close");
}

bool LeaveWorldMap(Autoplayer& player) {
  return TapIfShown(player, "Map Interface/Info/Panel/Close") ||
         TapIfShown(player, "Map Interface/Locked/Panel/Close") ||
         TapIfShown(player, "Map Interface/Coming Soon/Panel/Close") ||
         TapIfShown(player, "Map Interface/Close Map/Close") ||
         // Until the overlay has gone, the city is not back.
         IsShown("Loading Page/Overlay") || IsShown("World Map");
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
