/*
 * Flies one bill along an arc to a target that may move, then switches it off for reuse. Fly
 * places and shows the object and starts TazloJump, which moves it frame by frame. isActive is set
 * before the flight and cleared after it, which is how MoneyManager tells a free bill from a busy
 * one.
 */
#include "game/simulation/money/money_animation_item_reference.h"

#include "engine/motion/ease.h"
#include "engine/render/sprite_renderer.h"
#include "framework/registry/service_locator.h"
#include "game/progression/cities/city_manager.h"

namespace pelmora {
namespace {

constexpr float kFlightSeconds = 0.2f;
constexpr float kArcHeight = 2;
constexpr float kPeak = 0.7f;  ///< The share of the flight that goes upward.
constexpr float kLandingScale = 0.5f;
constexpr float kLandingShare = 0.99f;
constexpr float kLandingDistance = 0.05f;

// Two eased parts meet at the top, which depends on the start height alone. From 0 to 1, a share
// of 0.35 gives 1, 0.7 gives the top at 2, and 1 gives 1.
float ArcHeight(float from, float to, float share) {
  const float top = from + kArcHeight;
  if (share <= kPeak) return Lerp(from, top, Eased(engine::Ease::InOutSine, share / kPeak));
  return Lerp(top, to, Eased(engine::Ease::InOutSine, (share - kPeak) / (1 - kPeak)));
}

}  // namespace

void MoneyAnimationItemReference::OnWake() {
  spriteRenderer->sprite = Locate<CityManager>()->CurrentCityInfo()->MoneySprite;
}

void MoneyAnimationItemReference::Fly(Vec3 start, Quat facing, Object& target) {
  isActive = true;
  Self().SetPosition(start);
  Self().SetRotation(facing);
  Self().SetLocalScale(kOne);
  Self().SetActive(true);
  Start(TazloJump(target));
}

Routine MoneyAnimationItemReference::TazloJump(Ref<Object> target) {
  const Vec3 start = Self().Position();
  for (float share = 0; share < kLandingShare;) {
    co_await NextFrame();
    // The target may be gone after the wait. Leaving the loop, rather than the routine, still
    // frees the bill.
    if (!target) break;
    share = Clamp01(share + Time().Delta() / kFlightSeconds);
    const Vec3 goal = target->Position();
    Vec3 position = Lerp(start, goal, share);
    position.y = ArcHeight(start.y, goal.y, share);
    Self().SetPosition(position);
    Self().SetLocalScale(kOne * Lerp(1.0f, kLandingScale, share));
    if (glm::distance(position, goal) <= kLandingDistance) break;
  }
  isActive = false;
  Self().SetActive(false);
}

}  // namespace pelmora
