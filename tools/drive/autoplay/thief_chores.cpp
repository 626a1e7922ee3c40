#include <cmath>

#include "framework/registry/service_locator.h"
#include "game/events/thief_hacker/thief_hacker.h"
#include "game/events/thief_hacker/thief_hacker_game_event.h"
#include "game/progression/cities/city_controller.h"
#include "game/simulation/player/player.h"
#include "game/simulation/zones/player_enter_controller.h"
#include "tools/drive/autoplay/autoplayer.h"
#include "tools/drive/autoplay/chores.h"

namespace drive {
namespace {

using namespace pelmora;
using thief_hacker::ThiefHackerGameEvent;

constexpr float kZonePatience = 1;  ///< Seconds on a chase pad, for the chase to begin.
constexpr float kLostSight = 0.6f;  ///< Metres that the running thief may get from where it was headed for.

const ThiefHackerGameEvent* FindThief() {
  const Ref<CityController> city = TryLocate<CityController>();
  return city ? city->Self().FindBelow<ThiefHackerGameEvent>() : nullptr;
}

float GroundDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// The nearest of the chase pads that are out.
const Object* NearestZone(const ThiefHackerGameEvent& thief) {
  const Vec3 at = Locate<Player>()->Self().Position();
  const Object* nearest = nullptr;
  for (const ThiefHackerGameEvent::ZoneData& zone : thief.ChaseZones()) {
    const Object& pad = zone.PlayerEnterController->Self();
    if (!pad.IsActiveInScene()) continue;
    if (!nearest || GroundDistance(pad.Position(), at) < GroundDistance(nearest->Position(), at)) nearest = &pad;
  }
  return nearest;
}

}  // namespace

bool ChaseThief(Autoplayer& player) {
  const ThiefHackerGameEvent* thief = FindThief();
  if (!thief || !thief->ThiefPresent()) return false;
  const Object& body = thief->Thief().Self();
  if (thief->IsRunning()) {
    // Heads for where the thief is, and looks again once it has got away from there.
    const Vec3 seen = body.Position();
    player.Visit(body, 0, [&] {
      return !thief->ThiefPresent() || !thief->IsRunning() || GroundDistance(body.Position(), seen) > kLostSight;
    });
    return true;
  }
  const Object* pad = NearestZone(*thief);
  if (!pad) return false;  // Caught, or gone by time: the rest is the thief's own show.
  player.Visit(*pad, kZonePatience, [&] { return !thief->ThiefPresent() || thief->IsRunning(); });
  return true;
}

}  // namespace drive
