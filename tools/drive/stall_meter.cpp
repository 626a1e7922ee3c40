/*
 * Finds out by sampling how long the player was stuck. Every few frames one look tells whether the
 * joystick can be used or a widget tapped; successive stalled looks are counted, and the longest
 * run is kept and converted to seconds on request.
 */
#include "tools/drive/stall_meter.h"

#include <algorithm>
#include <ranges>

#include "engine/data/actions.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "framework/registry/service_locator.h"
#include "game/simulation/player/player.h"

namespace drive {
namespace {

constexpr int kLooksPerSecond = 10;

/// The topmost first, where the dialog that takes the taps has its buttons: a long list under it is not hit-tested.
bool CanTapAnything() {
  return std::ranges::any_of(engine::ShownWidgets() | std::views::reverse, [](const engine::ShownWidget& widget) {
    const engine::Actions* actions = engine::ActionsOf(widget.rect->Self());
    return actions && !actions->IsEmpty() && engine::PixelThatReaches(widget.rect->Self());
  });
}

}  // namespace

void StallMeter::Watch() {
  if (engine::Time().Frame() % (engine::kFramesPerSecond / kLooksPerSecond) != 0) return;
  // One look at which the player can act starts the count anew; three stalled looks in a row make
  // 0.3 seconds.
  stalledLooks = IsStalled() ? stalledLooks + 1 : 0;
  mostStalledLooks = std::max(mostStalledLooks, stalledLooks);
}

double StallMeter::LongestSeconds() const { return static_cast<double>(mostStalledLooks) / kLooksPerSecond; }

bool StallMeter::IsStalled() {
  const auto player = pelmora::TryLocate<pelmora::Player>();
  if (!player) return false;
  if (!joystick) joystick = engine::World::Current().Root().FindBelow<engine::Joystick>();
  const bool isFree = !player->forceTask && engine::Time().Scale() > 0;
  const bool canWalk = isFree && joystick && engine::PixelThatReaches(joystick->Self());
  // The hit tests over the widgets run only when walking is impossible.
  return !canWalk && !CanTapAnything();
}

}  // namespace drive
